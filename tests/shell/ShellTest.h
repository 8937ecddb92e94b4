// The fixture of the shell tests: a fresh stage with the recording audio
// backend, a fresh Common, the generated asset folder as the application
// folder (and as the working folder, where the recording backend looks for
// sound files), and small helpers that drive the program as a child does:
// pointer input at a clip's stage centre and frame ticks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Codes/Index.h"
#include "Pinwheel/Base.h"
#include "Pinwheel/Common.h"
#include "platform/Audio.h"
#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/Stage.h"

namespace shell {

// What the test screens did; reset by every test.
struct ScreenLog {
    int constructed = 0;
    int inits = 0;
    int restarts = 0;
    int checks = 0;
    bool cheer = true;  // what the next Check passes to ShowCheer
    std::vector<std::string> initLabels;
    std::string soundAtInit;     // Common's sound when InitGame ran
    std::string soundAtRestart;  // Common's sound when Restart last ran
    // What the busy screen ("Test::game3") scheduled and saw run.
    int timerRuns = 0;
    int frameActionRuns = 0;
    int tickRuns = 0;
};
ScreenLog& Log();

// An activity screen whose Check shows the feedback that Log().cheer says.
class TestScreen : public Pinwheel::Base {
public:
    explicit TestScreen(Pinwheel::ScreenInfo info);
    void InitGame() override;
    void Restart() override;
    void Check() override;
};

// Schedules a timer, a frame action, a frame-tick handler and a sound of its
// own movie, to show that none of them outlives the screen.
class BusyScreen : public TestScreen {
public:
    BusyScreen();
    void InitGame() override;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Stage& GetStage() { return *stage; }
    platform::RecordingAudio& Audio() { return *audio; }
    Pinwheel::Common& Shared() { return Pinwheel::Common::getInstance(); }
    const platform::DebugCapture& DebugLines() const { return *debug; }

    void Ticks(int n);
    // Press and release at the centre of what the clip draws on the stage.
    void Click(const platform::DisplayObject& clip);
    void Click(platform::Clip& parent, const std::string& childName);

    // The volume index, loaded from the main movie as the program does.
    Codes::Index& StartIndex();
    Codes::Index& IndexScreen();
    // Clicks the lesson button of the current page and lets the menu load.
    void OpenLesson(int buttonNumber);
    // The root clip of the newest lesson menu, or null.
    platform::Clip* MenuRoot();
    platform::Clip& Container();
    platform::Clip& Host();
    // Clicks entry a1..a4 and lets the activity load.
    void OpenEntry(int entry);
    // The topmost screen in host (moved out of its holder), or null.
    Pinwheel::Base* Screen();
    // The sound paths started since the last ClearSounds.
    std::vector<std::string> Started() const { return audio->Started(); }
    void ClearSounds() { audio->ClearLog(); }
    bool IsRunning(const std::string& path) const;

private:
    std::unique_ptr<platform::Stage> stage;
    platform::RecordingAudio* audio = nullptr;
    std::unique_ptr<platform::DebugCapture> debug;
    std::filesystem::path previousFolder;
    platform::Ref<platform::MovieHolder> mainHolder;
};

// Paths as Common builds them for lesson 5.
inline const std::string lesson5 = "Volume3/lession5/";
inline const std::string shared5 = lesson5 + "../Shared/Sounds/";
inline const std::string sounds5 = lesson5 + "Sounds/";

}  // namespace shell
