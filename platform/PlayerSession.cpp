/*
 * Connects a stage, its audio backend and a script player to one output callback; the debug and
 * movie hooks are set before the stage exists, and Start loads into the finished stage.
 */
#include "platform/PlayerSession.h"

#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/PlayerAudio.h"
#include "platform/ProgramStart.h"

namespace platform {

PlayerSession::PlayerSession(std::string applicationFolder, Output out)
    : folder(std::move(applicationFolder)), output(std::move(out)), previousDebug(GetDebugReceiver()) {
    // The initializer list has already saved the earlier receiver, which this call replaces.
    SetDebugReceiver([this](std::string_view line) { output("debug " + std::string(line)); });
    MovieHolder::SetApplicationFolder(folder);
    MovieHolder::SetObserver([this](const std::string& line) { output(line); });
    stage = std::make_unique<Stage>(1280, 720, 24);
    // Sounds end by this stage's own time; the plain pointer requires that the backend not outlive
    // the stage.
    Stage* clockOwner = stage.get();
    stage->SetAudioBackend(std::make_unique<PlayerAudio>(folder, [clockOwner] { return clockOwner->Now(); }));
    stage->GetAudio().SetObserver([this](const std::string& line) { output(line); });
    player = std::make_unique<ScriptPlayer>(*stage);
    player->SetReporter([this](const std::string& line) { output(line); });
}

// The observers go first: the movie unloading as the stage goes is the end
// of the program, not something the script did.
PlayerSession::~PlayerSession() {
    MovieHolder::SetObserver(nullptr);
    SetDebugReceiver(previousDebug);
    // The player was built on the stage, so it goes first.
    player.reset();
    stage.reset();
}

bool PlayerSession::Start(const std::string& mainMovie, std::string* error) {
    return StartProgram(*stage, folder, mainMovie, error);
}

}  // namespace platform
