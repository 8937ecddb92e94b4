// The fixture of the play-through tests: the course as it ships, in the
// build's application folder bin/ (the tests run there), driven as a child
// drives it. Before the first test the asset set is brought up to date with
// the generator's own recipes (unchanged files stay, narration comes from
// the build's voice cache), so the tests always play what the build ships.
// Each test starts the volume index afresh on a new stage with the
// recording audio backend, and reaches its screen through the lesson menu.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pinwheel/Base.h"
#include "platform/Audio.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "tests/solvers/Solvers.h"

namespace playthrough {

// Problems the generator reported while writing the asset set (empty when
// it wrote everything cleanly).
const std::vector<std::string>& AssetProblems();

class PlayThrough : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    platform::Stage& GetStage() { return *stage; }
    platform::RecordingAudio& Audio() { return *audio; }
    const platform::RecordingAudio& Audio() const { return *audio; }
    const platform::DebugCapture& DebugLines() const { return *debug; }
    Pointer Finger() { return Pointer(*stage); }
    void Ticks(int n);

    // From the volume index to the activity, the way a child goes: closes
    // the intro panel, taps the lesson's card, the menu entry (a1 qingjing,
    // a2 tanmi1, a3 game1, a4 baobao) and then Next as often as the chain
    // needs; a game past the chain's end is asked for by the last screen, as
    // its Next would. Fails the test (and returns null) when the way is blocked.
    Pinwheel::Base* Open(int lesson, const std::string& activity);
    // Taps the current screen's btnNext or btnPrev and waits for the next
    // screen to replace it.
    Pinwheel::Base* Step(const std::string& button);
    // Opens `from` and taps Prev along the chain, expecting the labels in
    // order; the chain's end has no Prev, and a last game has no Next.
    void ExpectPrevChain(int lesson, const std::string& from, const std::vector<std::string>& labels);
    // The screen's first animated child (more than one frame) plays to its
    // last frame and stops there.
    void ExpectAnimationPlaysToItsEndAndStops(Pinwheel::Base& screen);
    // The screen shown in the lesson menu's host, or null.
    Pinwheel::Base* Screen();
    Solvers SolversFor(Pinwheel::Base& screen) { return Solvers(*stage, screen); }

    // Taps btnCheck and lets the feedback movie load, waiting up to five
    // seconds for a screen's closing animation: "cheer", "fail" or "" when
    // nothing came.
    std::string Check(Pinwheel::Base& screen);
    // Lets the feedback movie play out (Check answers again afterwards).
    void WaitForFeedbackToEnd();

    // Sound paths started since the tap that brought the current screen
    // (the menu entry, or Next or Prev), in order.
    std::vector<std::string> StartedOnArrival() const;
    // Sound paths started since the last ClearSounds, in order.
    std::vector<std::string> Started() const { return audio->Started(); }
    void ClearSounds() { audio->ClearLog(); }
    bool IsPlaying(const std::string& path) const;
    bool AnythingPlaying() const { return !audio->RunningPaths().empty(); }
    // Every sound asked for so far was found and played.
    void ExpectEveryFileFound() const;
    // Taps the screen's child of that name as a finger does.
    Outcome Tap(Pinwheel::Base& screen, const std::string& name);
    // Taps link point btn<from>, then btn<to>; the test fails when either
    // is missing or cannot be tapped.
    void Link(Pinwheel::Base& screen, int from, int to);
    // A linking game's answer to each case, from Restart: the links made in
    // order, then Check.
    struct LinkCase {
        const char* what;
        std::vector<std::pair<int, int>> links;
        const char* feedback;  // "cheer" or "fail"
    };
    void ExpectLinksJudged(Pinwheel::Base& screen, const std::vector<LinkCase>& cases);
    // Tray pieces btn0 .. btn<count - 1> of the panel are each at least a
    // finger wide (56 stage pixels) both ways.
    void ExpectTrayPiecesFitAFinger(const platform::Clip& panel, int count) const;
    // Movie loads the holders reported ("load PATH"), in order.
    const std::vector<std::string>& Loads() const { return *loads; }

private:
    platform::Clip* MenuRoot();
    Pinwheel::Base* WaitForScreen(const Pinwheel::Base* replacing);
    // Taps the button that should bring a new screen, marking the sounds so far.
    Outcome TapToArrive(const platform::DisplayObject& button);

    std::unique_ptr<platform::DebugCapture> debug;
    std::unique_ptr<platform::Stage> stage;
    platform::RecordingAudio* audio = nullptr;
    platform::Ref<platform::Clip> index;
    std::size_t soundsBeforeArrival = 0;
    std::shared_ptr<std::vector<std::string>> loads = std::make_shared<std::vector<std::string>>();
};

// Lesson N's sounds folder, and the shared sounds as lesson N reaches
// them, as Common builds their paths.
std::string LessonSounds(int lesson);
std::string SharedSounds(int lesson);

// The play-through of one lesson: its sounds and the shared ones by name,
// and its screens' parts by name.
template <int Lesson>
class LessonPlayThrough : public PlayThrough {
protected:
    static std::string Sound(const std::string& name) { return LessonSounds(Lesson) + name + ".mp3"; }
    static std::string Shared(const std::string& name) { return SharedSounds(Lesson) + name + ".mp3"; }
    // The clip of that name in the screen (or in one of its clips); the test
    // fails when there is none.
    platform::Clip* Child(platform::Clip& parent, const std::string& name) {
        platform::Clip* clip = parent.ClipByName(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
};

// A solver's or a finger's outcome as a test assertion, naming what stopped it.
::testing::AssertionResult Done(const Outcome& outcome);
// An instance name: "btn3" for ("btn", 3).
std::string Name(const char* prefix, int i);

}  // namespace playthrough
