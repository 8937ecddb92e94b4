#include <gtest/gtest.h>

#include <functional>

#include "Fixture.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

// A stage whose one clip has been through a tick, so nothing is new.
struct SettledStage {
    SettledStage() {
        clip = &fixture::AddClip(stage.Root(), "clip");
        clip->SetTimeline(fixture::Frames(5));
        clip->Stop();
        stage.Tick();
    }
    Stage stage;
    Clip* clip = nullptr;
};

}  // namespace

TEST(Rest, OnlyWhatTheNextTickWouldDoNeedsFrames) {
    struct Case {
        const char* what;
        std::function<void(SettledStage&)> arrange;
        bool needsFrames;
    };
    const Case cases[] = {
        {"a stopped screen", [](SettledStage&) {}, false},
        {"a timer alone (it is waited for, not ticked for)",
         [](SettledStage& s) { s.stage.SetTimeout(500, [] {}); }, false},
        {"a playing clip", [](SettledStage& s) { s.clip->Play(); }, true},
        {"a playing clip of one frame", [](SettledStage& s) {
             s.clip->SetTimeline(fixture::Frames(1));
             s.clip->Play();
             s.stage.Tick();
         }, false},
        {"a clip new since the last tick", [](SettledStage& s) { fixture::AddClip(s.stage.Root(), "new"); }, true},
        {"a goto that waits for its frame actions", [](SettledStage& s) { s.clip->StopAt(3); }, false},
        {"a listener of the frame tick",
         [](SettledStage& s) { s.clip->AddListener(EventType::FrameTick, [](Event&) {}); }, true},
        {"a queued notice", [](SettledStage& s) { s.stage.Post([] {}); }, true},
        {"a drag", [](SettledStage& s) { s.stage.StartDrag(*s.clip); }, true},
        {"a playing clip off the stage", [](SettledStage& s) {
             auto loose = Make<Clip>();
             loose->SetTimeline(fixture::Frames(5));
             loose->Play();
             s.stage.Tick();
         }, false},
    };
    for (const Case& c : cases) {
        SettledStage s;
        c.arrange(s);
        EXPECT_EQ(s.stage.NeedsFrames(), c.needsFrames) << c.what;
    }
}

TEST(Rest, PassedTicksStopAtTheTickOfTheNextTimerWhichThenRunsOnTime) {
    SettledStage s;
    Stage& stage = s.stage;
    const double interval = stage.FrameInterval();
    const double setAt = stage.Now();
    double firedAt = -1;
    stage.SetTimeout(200, [&] { firedAt = stage.Now(); });
    const long ticksBefore = stage.TickCount();

    const long passed = stage.SkipRestingTicks(stage.Now() + 10'000);
    // Every tick before the one at which the timer is due is passed, none after.
    EXPECT_LT(stage.NextTickTime() - interval, setAt + 200);
    EXPECT_GE(stage.NextTickTime(), setAt + 200);
    EXPECT_EQ(stage.TickCount(), ticksBefore + passed);
    EXPECT_EQ(firedAt, -1) << "passing ticks runs nothing";
    EXPECT_EQ(stage.SkipRestingTicks(stage.Now() + 10'000), 0) << "the timer's tick is not passed";

    stage.Tick();
    EXPECT_GE(firedAt, setAt + 200);
    EXPECT_LT(firedAt, setAt + 200 + interval);

    // With frames needed nothing is passed, and the clock does not move.
    s.clip->Play();
    const double now = stage.Now();
    EXPECT_EQ(stage.SkipRestingTicks(now + 1000), 0);
    EXPECT_EQ(stage.Now(), now);
}

TEST(Rest, PassedTicksLeaveTheClockOnTheTickGrid) {
    SettledStage s;
    Stage& stage = s.stage;
    const double firstTick = stage.NextTickTime();
    const long passed = stage.SkipRestingTicks(firstTick + 10 * stage.FrameInterval() + 1);
    EXPECT_EQ(passed, 11);
    EXPECT_NEAR(stage.NextTickTime(), firstTick + 11 * stage.FrameInterval(), 1e-6);
    EXPECT_NEAR(stage.Now(), firstTick + 10 * stage.FrameInterval(), 1e-6);
    // A tick after the rest plays the clip exactly as if every tick had run.
    s.clip->Play();
    stage.Tick();
    EXPECT_EQ(s.clip->CurrentFrame(), 2);
}

// A run without a window never renders; the changed objects it remembers
// must not grow with every change, nor keep objects that are gone.
TEST(ChangedObjects, ARunThatNeverRendersHoldsABoundedList) {
    struct Case {
        const char* what;
        bool renderedOnce;
    };
    for (const Case& c : {Case{"never rendered", false}, Case{"rendered once, then never", true}}) {
        Stage stage;
        if (c.renderedOnce) stage.TakeDamage();
        for (int i = 0; i < 20'000; ++i) {
            Clip& box = fixture::AddBox(stage.Root(), "box", i % 1000, 10);
            box.SetX(i % 700);
            if (i % 2 == 1) stage.Root().RemoveChild(box);
        }
        EXPECT_LE(stage.ChangedObjectsHeld(), 600u) << c.what;
        // What the folded objects covered is still repainted.
        const Rect damage = stage.TakeDamage();
        EXPECT_LE(damage.Left(), 1) << c.what;
        EXPECT_GE(damage.Right(), 700) << c.what;
        EXPECT_EQ(stage.ChangedObjectsHeld(), 0u) << c.what;
    }
}
