/*
 * Drives stages tick by tick and checks what playheads, frame actions, timers, posted notices and
 * frame-tick listeners do, and in which order. Within a tick, due timers run first, then playheads
 * move, then the actions of the frames reached run, then the FrameTick event goes out. Frames
 * count from 1 and a new clip spends its first tick on frame 1, so a clip left to play shows frame
 * n on tick n until it loops or stops. A goto to another frame acts at once, running that frame's
 * actions before it returns. Time moves through Tick and Advance instead of a real clock, which
 * lets the tests count frames and milliseconds exactly.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/Debug.h"

using namespace platform;

namespace {
// Builds a timeline of empty frames whose stopFrame holds a Stop script. The label "again" sits at
// frame 20 whatever the length, so it lies inside the timeline only when there are at least 20
// frames.
std::shared_ptr<Timeline> WithStopAt(int frames, int stopFrame) {
    auto timeline = fixture::Frames(frames);
    timeline->scripts[stopFrame].push_back({FrameScript::Kind::Stop, "", 0});
    timeline->labels = {{"start", 1}, {"again", 20}};
    return timeline;
}

// Adds the clip to its parent before giving it the timeline, so under a stage's root it is already
// on the stage when the timeline arrives. The parent owns the clip; the reference lasts as long as
// the clip does.
Clip& AddTimelineClip(Clip& parent, const char* name, std::shared_ptr<const Timeline> timeline) {
    Clip& clip = fixture::AddClip(parent, name);
    clip.SetTimeline(std::move(timeline));
    return clip;
}
}  // namespace

TEST(Timeline, PlaysOneFramePerTickLoopsAndStopsOnDeclaredActions) {
    Stage stage;
    Clip& looping = AddTimelineClip(stage.Root(), "loop", fixture::Frames(3));
    Clip& stopping = AddTimelineClip(stage.Root(), "stop", WithStopAt(60, 50));
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        stage.Tick();
        frames.push_back(looping.CurrentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2}));  // a new clip shows frame 1 for one tick
    // With the 5 ticks above this makes 105, far past tick 50, on which the clip reaches its stop.
    for (int i = 0; i < 100; ++i) stage.Tick();
    EXPECT_EQ(stopping.CurrentFrame(), 50);
    EXPECT_FALSE(stopping.IsPlaying());
    stopping.PlayFrom("again");
    EXPECT_EQ(stopping.CurrentFrame(), 20);
    // The goto has already put the playhead on 20, so 29 ticks lead to 49 and the next one to 50.
    for (int i = 0; i < 29; ++i) stage.Tick();
    EXPECT_EQ(stopping.CurrentFrame(), 49);
    stage.Tick();
    EXPECT_EQ(stopping.CurrentFrame(), 50);
    stage.Tick();
    EXPECT_EQ(stopping.CurrentFrame(), 50);  // the stop ran again
}

TEST(Timeline, FrameActionsRunOnEveryArrivalByPlayOrGoto) {
    Stage stage;
    Clip& clip = AddTimelineClip(stage.Root(), "clip", fixture::Frames(4));
    int runs = 0;
    clip.AddFrameAction(3, [&] { ++runs; });
    clip.StopAt(3);
    EXPECT_EQ(runs, 1);  // at once, inside the goto
    clip.StopAt(3);
    EXPECT_EQ(runs, 1);  // already there: nothing new reached
    clip.PlayFrom(1);
    // The earlier goto used up the clip's first showing, so the first of these ticks already moves
    // to frame 2. Frame 3 is reached on the second and sixth tick, which takes runs from 1 to 3.
    for (int i = 0; i < 6; ++i) stage.Tick();  // 2 3 4 1 2 3
    EXPECT_EQ(runs, 3);
    DebugCapture debug;
    clip.StopAt("nowhere");
    EXPECT_TRUE(debug.Contains("no frame label \"nowhere\""));
    clip.StopAt(99);
    EXPECT_EQ(clip.CurrentFrame(), 4);  // clamped
}

TEST(Timeline, ActionAddedForTheCurrentFrameRunsAtTheNextTick) {
    Stage stage;
    auto timeline = fixture::Frames(2);
    timeline->scripts[1].push_back({FrameScript::Kind::Stop, "", 0});
    Clip& clip = AddTimelineClip(stage.Root(), "clip", timeline);
    int runs = 0;
    // The clip already shows frame 1, so the action is not run here but kept for the next tick.
    clip.AddFrameAction(1, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    stage.Tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clip.CurrentFrame(), 1);  // frame 1's stop ran before the playhead could move
    // The clip now rests on frame 1, and staying on a frame is not an arrival.
    stage.Tick();
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, ClipThatRemovesItselfInAFrameActionIsSafe) {
    Stage stage;
    Clip& clip = AddTimelineClip(stage.Root(), "wrong", fixture::Frames(5));
    // Watches the clip without keeping it alive; the plain reference must not be used once the
    // action has removed the clip.
    Ref<Clip> ref(clip);
    clip.AddFrameAction(3, [&] {
        clip.Stop();
        // The returned owner is dropped while the clip's own action is running on the third tick.
        // The two ticks after it show that the stage carries on with an empty root.
        clip.Parent()->RemoveChild(clip);
    });
    for (int i = 0; i < 5; ++i) stage.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(stage.Root().NumChildren(), 0);
}

TEST(Timeline, NestedClipsHaveTheirOwnPlayheads) {
    Stage stage;
    // The outer clip stops on its first tick, yet the inner one goes on to frame 4 in four ticks:
    // a stopped parent does not hold back its children.
    Clip& outer = AddTimelineClip(stage.Root(), "outer", WithStopAt(10, 1));
    Clip& inner = AddTimelineClip(outer, "inner", fixture::Frames(10));
    for (int i = 0; i < 4; ++i) stage.Tick();
    EXPECT_EQ(outer.CurrentFrame(), 1);
    EXPECT_EQ(inner.CurrentFrame(), 4);
}

TEST(Timeline, ChildrenKeepIdentityAcrossTheirSpanAndWhatCodeGaveThem) {
    Stage stage;
    auto timeline = fixture::Frames(6);
    TimelineChildPlan star;
    star.depth = 0;
    star.firstFrame = 1;
    star.lastFrame = 4;
    // Makes a fresh object whenever the span begins. The release hands the clip from its Clip
    // owner to the DisplayObject owner that the plan returns, so it has one owner throughout.
    star.create = [] {
        auto c = Make<Clip>();
        c->SetName("star");
        return Owner<DisplayObject>(c.release());
    };
    // Frame 2 is half way between the keys at 1 and 3, so x is 50 there; past the last key x stays
    // at 100 through frame 4.
    star.keys = {{.frame = 1, .x = 0, .tween = true}, {.frame = 3, .x = 100}};
    // Copied from star, so it keeps the span of frames 1 to 4; depth, keys and create are replaced
    // below.
    TimelineChildPlan moon = star;
    moon.depth = 1;
    moon.keys = {{.frame = 1, .x = 0, .tween = true}, {.frame = 4, .x = 30}};
    moon.create = [] {
        auto c = Make<Clip>();
        c->SetName("moon");
        return Owner<DisplayObject>(c.release());
    };
    timeline->children = {star, moon};
    // Setting the timeline already creates the children of frame 1, so they can be looked up
    // before any tick.
    Clip& clip = AddTimelineClip(stage.Root(), "sky", timeline);
    DisplayObject* first = clip.ChildByName("star");
    DisplayObject* moonObject = clip.ChildByName("moon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(clip.ChildIndex(*first), 0);
    // From here the tween must leave this object's x alone; at frame 2 it would otherwise have
    // written 10.
    moonObject->SetX(500);  // code takes over the moon
    stage.Tick();           // frame 1
    stage.Tick();           // frame 2
    EXPECT_EQ(clip.ChildByName("star"), first);
    EXPECT_DOUBLE_EQ(first->X(), 50);  // tweened half way
    EXPECT_EQ(moonObject->X(), 500);   // kept what code gave it
    stage.Tick();                      // frame 3
    stage.Tick();                      // frame 4
    EXPECT_DOUBLE_EQ(first->X(), 100);
    stage.Tick();  // frame 5: both spans ended
    EXPECT_EQ(clip.ChildByName("star"), nullptr);
    stage.Tick();  // 6
    stage.Tick();  // 1 again: a new instance
    ASSERT_NE(clip.ChildByName("star"), nullptr);
    // What code took over belongs to the old instance; the new one starts from its first key, not
    // from 500.
    EXPECT_EQ(clip.ChildByName("moon")->X(), 0);
}

TEST(Time, TimersRunInDueOrderOnTicksAndNeverForADeadOwner) {
    Stage stage(1280, 720, 25);  // 40 ms per tick
    std::string order;
    // Set before the timer due at 50, so the order of setting and the order of falling due differ.
    stage.SetTimeout(100, [&] { order += "b"; });
    stage.SetTimeout(50, [&] { order += "a"; });
    const TimerId cancelled = stage.SetTimeout(60, [&] { order += "x"; });
    stage.CancelTimer(cancelled);
    {
        // Dies at the end of this block, before its timer falls due at 10, and the timer must not
        // run for it.
        auto owner = Make<Clip>();
        stage.SetTimeout(10, *owner, [&] { order += "dead"; });
    }
    auto scoped = Make<Clip>();
    auto scope = std::make_shared<MovieScope>();
    scoped->SetScope(scope);
    stage.SetTimeout(10, *scoped, [&] { order += "unloaded"; });
    // The clip itself is still alive, so the unloaded scope alone holds the timer back. It is set
    // after the timer, so the scope has to be looked at when the timer falls due.
    scope->unloaded = true;
    // The timer due at 50 waits for the tick at 80, and the one due at 100 for the tick at 120.
    stage.Advance(80);  // ticks at 40 and 80
    EXPECT_EQ(order, "a");
    stage.Advance(40);  // tick at 120
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(stage.PendingTimers(), 0);
}

// A restart cancels the timers that were still to come, even when they
// fall due on the same tick as the one that cancels them.
TEST(Time, ATimerCancelledByAnotherDueOnTheSameTickDoesNotRun) {
    Stage stage(1280, 720, 25);  // 40 ms per tick
    std::string order;
    // Filled in after the first timer is set; the lambda captures it by reference, so it reads the
    // real id when it runs.
    TimerId later = 0;
    stage.SetTimeout(10, [&] {
        order += "a";
        // All three timers are due on the tick at 40, so this cancels one that is already due and
        // next in line. Running a list of due timers gathered beforehand, without looking again,
        // would give abc.
        stage.CancelTimer(later);
    });
    later = stage.SetTimeout(20, [&] { order += "b"; });
    stage.SetTimeout(30, [&] { order += "c"; });
    stage.Advance(40);
    EXPECT_EQ(order, "ac");
    // Shows that the cancelled timer was dropped and not merely put off to a later tick.
    stage.Advance(400);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(stage.PendingTimers(), 0);
}

TEST(Time, NoticesRunOnTheNextTickInPostingOrderNeverReentrantly) {
    Stage stage;
    std::string order;
    stage.Post([&] {
        order += "1";
        // Posted while notices are being run. Taking it in the same tick would let a notice that
        // posts itself again keep the tick from ending.
        stage.Post([&] { order += "3"; });  // waits for the following tick
    });
    stage.Post([&] { order += "2"; });
    EXPECT_EQ(order, "");
    stage.Tick();
    EXPECT_EQ(order, "12");
    stage.Tick();
    EXPECT_EQ(order, "123");
}

TEST(Time, TickOrderIsTimersThenPlayheadsThenActionsThenFrameEvent) {
    Stage stage(1280, 720, 10);
    auto timeline = fixture::Frames(3);
    Clip& clip = AddTimelineClip(stage.Root(), "clip", timeline);
    // Uses up the tick on frame 1, so the next two ticks show frames 2 and 3.
    stage.Tick();  // the new clip's first tick
    std::vector<std::string> log;
    stage.SetTimeout(0, [&] { log.push_back("timer@" + std::to_string(clip.CurrentFrame())); });
    clip.AddFrameAction(3, [&] { log.push_back("action@" + std::to_string(clip.CurrentFrame())); });
    clip.AddListener(EventType::FrameTick, [&](Event&) { log.push_back("tick@" + std::to_string(clip.CurrentFrame())); });
    stage.Tick();  // frame 2
    stage.Tick();  // frame 3
    // The timer still sees frame 1 because it runs before the playhead moves to 2. On the
    // following tick the action of frame 3 comes before the frame event.
    EXPECT_EQ(log, (std::vector<std::string>{"timer@1", "tick@2", "action@3", "tick@3"}));
}

TEST(Time, AddedToStageReachesEveryObjectOfTheSubtreeOnce) {
    Stage stage;
    auto outer = Make<Clip>();
    outer->SetName("outer");
    Clip& inner = fixture::AddClip(*outer, "inner");
    int outerCount = 0, innerCount = 0;
    // Listening starts before the clip joins, because the event arrives during Add and not on a
    // later tick.
    outer->AddListener(EventType::AddedToStage, [&](Event&) { ++outerCount; });
    inner.AddListener(EventType::AddedToStage, [&](Event&) { ++innerCount; });
    Clip& added = stage.Root().Add(std::move(outer));
    EXPECT_EQ(outerCount, 1);
    EXPECT_EQ(innerCount, 1);
    Clip& other = fixture::AddClip(stage.Root(), "other");
    other.Adopt(added);  // moved within the stage: joins again
    EXPECT_EQ(outerCount, 2);
}

TEST(Timeline, FrameActionsThatGoToEachOtherAreCutWithADebugLine) {
    Stage stage;
    auto timeline = fixture::Frames(3);
    // Frames 2 and 3 each send the playhead to the other, and since a goto runs actions at once,
    // StopAt(2) would not return unless the chain were cut.
    timeline->scripts[2].push_back({FrameScript::Kind::PlayFrom, "", 3});
    timeline->scripts[3].push_back({FrameScript::Kind::PlayFrom, "", 2});
    Clip& clip = AddTimelineClip(stage.Root(), "pingpong", timeline);
    DebugCapture debug;
    clip.StopAt(2);
    EXPECT_TRUE(debug.Contains("frame actions go to each other in a loop"));
    // The cut leaves the clip stopped, although the last thing its scripts asked for was to play.
    EXPECT_FALSE(clip.IsPlaying());
    for (int i = 0; i < 3; ++i) stage.Tick();  // still alive and ticking
}

// Code often restarts a clip it has just made (a piece's animation, a cheer):
// a goto onto the frame the new clip already shows must not lose that
// frame's actions, nor move the playhead before the frame was shown once.
TEST(Timeline, AGotoOntoTheFrameANewClipShowsKeepsItsFirstTick) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> go;
        // Whether the second tick moves on to frame 2 or leaves the clip on frame 1.
        bool playing;
    };
    const Case cases[] = {
        {"play from frame 1", [](Clip& c) { c.PlayFrom(1); }, true},
        {"play from frame 1's label", [](Clip& c) { c.PlayFrom("start"); }, true},
        {"stop at frame 1", [](Clip& c) { c.StopAt(1); }, false},
    };
    for (const Case& c : cases) {
        // A fresh stage and clip for each case, since the behaviour holds only while the clip has
        // not had its first tick.
        Stage stage;
        auto timeline = fixture::Frames(4);
        timeline->labels = {{"start", 1}};
        Clip& clip = AddTimelineClip(stage.Root(), "clip", timeline);
        int firstFrameRuns = 0;
        clip.AddFrameAction(1, [&] { ++firstFrameRuns; });
        c.go(clip);
        stage.Tick();
        EXPECT_EQ(clip.CurrentFrame(), 1) << c.what;
        EXPECT_EQ(firstFrameRuns, 1) << c.what;
        stage.Tick();
        EXPECT_EQ(clip.CurrentFrame(), c.playing ? 2 : 1) << c.what;
        EXPECT_EQ(firstFrameRuns, 1) << c.what;
    }
}

// The tick skips a walk that nothing anywhere has work for; the counts it
// asks must follow every change of the flags and every destruction.
TEST(Time, TheCountsOfClipsAndListenersWithWorkFollowEveryChange) {
    Stage stage(1280, 720, 10);
    stage.Tick();
    // The counts belong to the classes and not to one stage, so the test compares against these
    // starting values instead of zero. They are taken after a tick, when the stage's root is no
    // longer new.
    const long advancing = Clip::ClipsThatMayAdvance(), pending = Clip::ClipsWithPendingActions(),
               listeners = DisplayObject::FrameTickListeners();
    {
        Clip& clip = fixture::AddClip(stage.Root(), "clip");
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing + 1) << "a new clip has its first tick to come";
        stage.Tick();
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing);
        clip.SetTimeline(fixture::Frames(3));
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing + 1);
        // The new timeline's first frame has yet to have its actions run, even though it holds
        // none.
        EXPECT_EQ(Clip::ClipsWithPendingActions(), pending + 1);
        stage.Tick();
        EXPECT_EQ(Clip::ClipsWithPendingActions(), pending);
        clip.Stop();
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing) << "stopped";
        clip.Play();
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing + 1) << "playing again";
        clip.StopAt(2);
        EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing) << "stopped by a goto";
        // Added for the frame the clip rests on, so it counts as pending although the clip is
        // stopped.
        clip.AddFrameAction(2, [] {});
        EXPECT_EQ(Clip::ClipsWithPendingActions(), pending + 1);
        const ListenerId once = clip.AddListener(EventType::FrameTick, [](Event&) {}, Once::Yes);
        clip.AddListener(EventType::FrameTick, [](Event&) {});
        EXPECT_EQ(DisplayObject::FrameTickListeners(), listeners + 2);
        stage.Tick();
        EXPECT_EQ(DisplayObject::FrameTickListeners(), listeners + 1) << "the once listener is gone";
        clip.RemoveListener(once);  // already gone: changes nothing
        EXPECT_EQ(DisplayObject::FrameTickListeners(), listeners + 1);
        // Makes the clip count as advancing again, so that its destruction has both that count and
        // the remaining listener's to give back.
        clip.Play();
        stage.Root().RemoveChild(clip);  // destroyed with its flags and its listener
    }
    EXPECT_EQ(Clip::ClipsThatMayAdvance(), advancing);
    EXPECT_EQ(Clip::ClipsWithPendingActions(), pending);
    EXPECT_EQ(DisplayObject::FrameTickListeners(), listeners);
}

// Work that appears during a tick, before the walk that does it, is done in
// that tick as before: a timer starts a stopped clip, a frame action adds a
// frame-tick listener.
TEST(Time, WorkMadeEarlierInTheTickIsDoneLaterInTheSameTick) {
    Stage stage(1280, 720, 10);
    // The stop on frame 1 runs in the first tick, leaving a clip that has nothing to do until the
    // timer starts it.
    Clip& clip = AddTimelineClip(stage.Root(), "clip", WithStopAt(5, 1));
    stage.Tick();
    ASSERT_FALSE(clip.IsPlaying());
    std::vector<std::string> log;
    stage.SetTimeout(0, [&] { clip.Play(); });
    clip.AddFrameAction(2, [&] {
        // Added after the playhead has moved but before the frame event goes out, so it must hear
        // this same tick.
        clip.AddListener(EventType::FrameTick, [&](Event&) { log.push_back("tick@" + std::to_string(clip.CurrentFrame())); });
    });
    // The timer plays the clip, the playhead moves to 2, the action adds the listener and the
    // listener logs. Whether a walk can be skipped must therefore be asked just before that walk;
    // asked once at the start of the tick, it would miss this work.
    stage.Tick();
    EXPECT_EQ(clip.CurrentFrame(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@2"}));
}
