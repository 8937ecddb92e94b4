// The course program without a window, for the headless player and for
// tests: a 1280 x 720 stage on a virtual clock, the PlayerAudio backend, and
// every debug line, sound start, stop and end, and movie load and unload
// told to one output, line by line, as it happens. While a session lives it
// is the receiver of debug lines and the movie holders' observer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ScriptPlayer.h"
#include "platform/Stage.h"

namespace platform {


class PlayerSession {
public:
    using Output = std::function<void(const std::string& line)>;
    // `applicationFolder` holds the main movie and Volume3/; every movie and
    // sound path is taken inside it.
    PlayerSession(std::string applicationFolder, Output output);
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Loads the main movie (a path inside the application folder) into the
    // stage and runs the frame ticks until its root clip is on the stage.
    // False with the reason when the file is missing or cannot be read.
    bool Start(const std::string& mainMovie, std::string* error);

    Stage& GetStage() { return *stage; }
    ScriptPlayer& Player() { return *player; }
    const std::string& ApplicationFolder() const { return folder; }

private:
    std::string folder;
    Output output;
    std::function<void(std::string_view)> previousDebug;  // handed back when the session ends
    std::unique_ptr<Stage> stage;
    std::unique_ptr<ScriptPlayer> player;
};

}  // namespace platform
