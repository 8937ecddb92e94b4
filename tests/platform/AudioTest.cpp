/*
 * Checks how a Stage's audio starts, stops and ends sounds, using a backend that lists what was
 * started and what is running and lets a test end a sound by hand. Play returns a handle; Finish
 * or FinishAll on the backend marks the end, and the next Stage::Tick delivers it to the handle's
 * OnComplete callback. Tests therefore have to tick before they look at their counters. The last
 * test reaches the same backend through timeline frames instead of direct calls.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Clip.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

using namespace platform;

namespace {
// The stage takes over the backend, and `recording` only borrows it, so the pointer must not be
// used once the stage is gone.
struct AudioFixture {
    Stage stage;
    RecordingAudio* recording = nullptr;
    AudioFixture() {
        auto backend = std::make_unique<RecordingAudio>();
        // The sound names in these tests are made up, so the backend must not ask for real files.
        backend->SetRequireFiles(false);
        // Taken before the move, after which `backend` is empty.
        recording = backend.get();
        stage.SetAudioBackend(std::move(backend));
    }
    Audio& audio() { return stage.GetAudio(); }
};
}  // namespace

TEST(RecordingAudio, StopOneStopAllAndEndNoticesOnTheTick) {
    AudioFixture f;
    std::vector<std::string> told;
    f.audio().SetObserver([&](const std::string& line) { told.push_back(line); });
    auto title = f.audio().Play("title.mp3");
    auto intro = f.audio().Play("intro.mp3");
    auto song = f.audio().Play("song.mp3");
    EXPECT_EQ(f.recording->RunningPaths(), (std::vector<std::string>{"title.mp3", "intro.mp3", "song.mp3"}));

    int titleEnds = 0, introEnds = 0;
    title->OnComplete([&] { ++titleEnds; });
    intro->OnComplete([&] { ++introEnds; });
    intro->Stop();
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_EQ(f.audio().PlayingCount(), 2);

    f.recording->Finish("title.mp3");
    EXPECT_EQ(titleEnds, 0);  // never from inside the backend: on the tick
    f.stage.Tick();
    EXPECT_EQ(titleEnds, 1);
    EXPECT_FALSE(title->IsPlaying());
    // Only song.mp3 is still running here: intro was stopped and title has already ended.
    f.recording->FinishAll();
    f.stage.Tick();
    EXPECT_EQ(introEnds, 0);  // a stopped sound has no end notice
    EXPECT_EQ(titleEnds, 1);  // and an ended one only one

    auto again = f.audio().Play("title.mp3");
    auto other = f.audio().Play("intro.mp3");
    f.audio().StopAll();
    EXPECT_EQ(f.audio().PlayingCount(), 0);
    EXPECT_TRUE(f.recording->RunningPaths().empty());
    other->Stop();  // stopping a stopped sound is harmless
    // The log keeps the order of events. Song has no callback and still gets its end line, StopAll
    // writes one line per sound, and the second stop of intro adds none.
    EXPECT_EQ(told, (std::vector<std::string>{"play title.mp3", "play intro.mp3", "play song.mp3", "stop intro.mp3",
                                              "end title.mp3", "end song.mp3", "play title.mp3", "play intro.mp3",
                                              "stop title.mp3", "stop intro.mp3"}));
}

TEST(RecordingAudio, MissingFilesPlayNothingAndSaySoAndUnloadedMoviesFallSilent) {
    AudioFixture f;
    f.recording->SetRequireFiles(true);
    DebugCapture debug;
    auto missing = f.audio().Play("/nowhere/Sd_DJ.mp3");
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_TRUE(debug.Contains("sound /nowhere/Sd_DJ.mp3: no such file"));
    EXPECT_EQ(f.audio().PlayingCount(), 0);

    f.recording->SetRequireFiles(false);
    // The test and the sound share this scope, so setting `unloaded` later reaches a sound that is
    // already playing. The title sound gets no scope and is left alone by StopUnloaded.
    auto scope = std::make_shared<MovieScope>(MovieScope{"game1.movie.json", false});
    auto moviesSound = f.audio().Play("game.mp3", scope);
    auto shellSound = f.audio().Play("title.mp3");
    int ends = 0;
    moviesSound->OnComplete([&] { ++ends; });
    scope->unloaded = true;
    f.audio().StopUnloaded();
    EXPECT_FALSE(moviesSound->IsPlaying());
    EXPECT_TRUE(shellSound->IsPlaying());
    EXPECT_FALSE(f.audio().Play("late.mp3", scope)->IsPlaying());  // an unloaded movie starts nothing
    f.recording->FinishAll();
    // Gives a wrongly queued end notice its chance to arrive before the count is checked.
    f.stage.Tick();
    EXPECT_EQ(ends, 0);
}

TEST(RecordingAudio, ASoundFrameReachedOffTheStagePlaysToo) {
    AudioFixture f;
    auto timeline = std::make_shared<Timeline>();
    timeline->frameCount = 3;
    timeline->scripts[2].push_back({FrameScript::Kind::PlaySound, "Sounds/Sd_DJ.mp3"});
    Clip& onStage = f.stage.Root().Add(Make<Clip>());
    onStage.SetTimeline(timeline);
    // Never added to the stage, so it has no parent through which to find the stage's audio.
    auto loose = Make<Clip>();
    loose->SetTimeline(timeline);
    onStage.StopAt(2);
    loose->StopAt(2);
    // One entry for each clip, both in the one backend, with the path just as the frame script
    // gives it.
    EXPECT_EQ(f.recording->Started(), (std::vector<std::string>{"Sounds/Sd_DJ.mp3", "Sounds/Sd_DJ.mp3"}));
}
