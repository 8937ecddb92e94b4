// The activity screen base: the lifecycle, the standard buttons, the intro
// button's frames, the title sounds, copying clips, and what a screen that
// leaves host leaves behind.
#include "Codes/wrong.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

class ScreenTest : public ShellTest {
protected:
    // Index button numbers count from 0, so OpenLesson(4) clicks btn4. Each test therefore begins
    // on lesson 5's menu with no activity open yet.
    void SetUp() override {
        ShellTest::SetUp();
        StartIndex();
        OpenLesson(4);  // lesson 5
    }
    // Throws instead of returning null, so a test can use the result directly. The screen is
    // looked up anew on each call, and the reference lasts only until that screen is replaced.
    platform::Clip& Button(const std::string& name) {
        platform::Clip* btn = Screen() ? Screen()->ClipByName(name) : nullptr;
        if (!btn) throw std::runtime_error("no " + name + " on the screen");
        return *btn;
    }
};

// Steps one tick at a time instead of using OpenEntry, which runs two, because the first check is
// about the state in between. Screen() searches only host, so it is not asked before the second
// tick.
TEST_F(ScreenTest, InitialisesOnceWhenItFirstJoinsTheStage) {
    Click(*MenuRoot(), "a3");
    Ticks(1);
    EXPECT_EQ(Log().inits, 1) << "initialised inside its holder";
    Ticks(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Log().inits, 1) << "moving it into host does not initialise it again";
    EXPECT_EQ(Log().constructed, 1);
    EXPECT_EQ(Screen()->crtLes, "Game1");
}

TEST_F(ScreenTest, TitleComesBeforeInitGameUnlessTheScreenSaysOtherwise) {
    OpenEntry(3);  // game1
    EXPECT_EQ(Log().soundAtInit, shared5 + "Game_Title.mp3");
    Click(Button("btnReturn"));
    // Gives Common's channel a known sound. Baobao's InitGame must still find it playing, which
    // shows that the title had not started by then; with game1 above, the title is already in the
    // channel.
    Shared().PlayIntro(true, "Caidan");
    OpenEntry(4);  // baobao sets up its game first
    EXPECT_EQ(Log().soundAtInit, sounds5 + "Caidan_Intro.mp3");
    EXPECT_TRUE(IsRunning(shared5 + "Baobao_Title.mp3"));
}

// Follows the button through three ways its intro can stop: a second click, the sound running out,
// and another sound taking its place. Only the first two bring it back to frame 1.
TEST_F(ScreenTest, IntroButtonFollowsItsOwnClicksOnly) {
    OpenEntry(3);
    platform::Clip& intro = Button("btnIntro");
    const std::string sound = sounds5 + "Game1_Intro.mp3";
    // The button symbol has two frames and no stop action, so these ticks would show it moving if
    // the screen did not hold it.
    Ticks(3);
    EXPECT_EQ(intro.CurrentFrame(), 1) << "rests on frame 1 although its symbol would play";

    Click(intro);
    EXPECT_EQ(intro.CurrentFrame(), 2);
    EXPECT_TRUE(IsRunning(sound));
    Click(intro);
    EXPECT_EQ(intro.CurrentFrame(), 1);
    EXPECT_FALSE(IsRunning(sound));

    // The intro ends by itself: the button goes back to rest with the end
    // notice, so the child's next tap plays the intro again at once.
    Click(intro);
    Audio().Finish(sound);
    EXPECT_EQ(intro.CurrentFrame(), 2) << "the end is noticed on the next tick";
    Ticks(1);
    EXPECT_EQ(intro.CurrentFrame(), 1);
    // The intro has been started twice by now. Emptying the record lets Started() prove that the
    // next click starts it exactly once more.
    ClearSounds();
    Click(intro);
    EXPECT_EQ(intro.CurrentFrame(), 2);
    EXPECT_EQ(Started(), std::vector<std::string>{sound});

    // Restart plays the click sound, which stops the intro; the button keeps frame 2.
    Click(Button("btnRestart"));
    EXPECT_EQ(Log().restarts, 1);
    EXPECT_EQ(Log().soundAtRestart, shared5 + "Sd_DJ.mp3")
        << "the click sound starts before the screen's Restart, which may start a sound of its own";
    EXPECT_FALSE(IsRunning(sound));
    EXPECT_TRUE(IsRunning(shared5 + "Sd_DJ.mp3"));
    EXPECT_EQ(intro.CurrentFrame(), 2);
}

// Common stops only the sound it started itself; a sound the screen's own
// movie plays goes on.
TEST_F(ScreenTest, RestartStopsCommonsSoundButNotTheMoviesOwn) {
    OpenEntry(3);
    // Follows the Next targets from game1 to game2 to game3, the screen whose InitGame plays a
    // sound directly through the stage's audio.
    for (int i = 0; i < 2; ++i) {
        Click(Button("btnNext"));
        Ticks(2);
    }
    ASSERT_EQ(Screen()->crtLes, "Game3");
    const std::string ownSound = sounds5 + "Game3_Sd1.mp3";
    ASSERT_TRUE(IsRunning(ownSound));
    // Starts a second sound, this time through Common; label TanMi1 and number 3 become
    // TanMi1_Sd3.mp3. Both sounds must be running before Restart, or the checks after it would
    // prove nothing.
    Shared().PlayGameSd(true, "TanMi1", 3);
    ASSERT_TRUE(IsRunning(sounds5 + "TanMi1_Sd3.mp3"));

    Click(Button("btnRestart"));
    EXPECT_FALSE(IsRunning(sounds5 + "TanMi1_Sd3.mp3"));
    EXPECT_TRUE(IsRunning(shared5 + "Sd_DJ.mp3"));
    EXPECT_TRUE(IsRunning(ownSound));
}

// The title drops the number from crtLes, so Game7 and Game10 share Game_Title, and a label passed
// in wins over crtLes. The intro keeps the number: Game7 plays Game7_Intro.mp3. One open screen
// serves all cases by having its crtLes overwritten.
TEST_F(ScreenTest, TitleLabelsMapGamesAndExplorations) {
    OpenEntry(3);
    Pinwheel::Base& screen = *Screen();
    struct Case {
        std::string crtLes, label, plays;
    };
    const Case cases[] = {
        {"Game7", "", "Game_Title"},     {"Game10", "", "Game_Title"},   {"TanMi2", "", "TanMi_Title"},
        {"Qingjing", "", "Qingjing_Title"}, {"Caidan", "", "Caidan_Title"}, {"Game7", "TanMi", "TanMi_Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crtLes + " / " + c.label);
        screen.crtLes = c.crtLes;
        ClearSounds();
        screen.PlayTitle(true, c.label);
        // Must be fatal, since back() on an empty log is undefined.
        ASSERT_FALSE(Audio().Log().empty());
        EXPECT_EQ(Audio().Log().back().path, shared5 + c.plays + ".mp3");
    }
    screen.crtLes = "Game7";
    ClearSounds();
    screen.PlayIntro(true);
    EXPECT_EQ(Started(), std::vector<std::string>{sounds5 + "Game7_Intro.mp3"});
}

TEST_F(ScreenTest, NextWithoutTargetOnlyWritesADebugLine) {
    OpenEntry(4);  // baobao's Next has no target
    Click(Button("btnNext"));
    EXPECT_TRUE(DebugLines().Contains("url is empty"));
    // Still one child, so the click neither removed baobao nor added another screen beside it.
    EXPECT_EQ(Host().NumChildren(), 1);
    EXPECT_FALSE(DebugLines().Contains("abc "));
}

TEST_F(ScreenTest, CopyItemMakesAFreshInstanceJustBelowTheTopChild) {
    OpenEntry(3);
    Pinwheel::Base& screen = *Screen();
    platform::Clip& piece = *screen.ClipByName("piece");
    // Moves all three properties away from the symbol's defaults, so the checks can tell what a
    // copy takes over: the position (321, 123), but not the alpha of 0.5 or the rotation of 30.
    piece.SetAlpha(0.5);
    piece.SetRotation(30);
    piece.SetPosition({321, 123});

    // With no children there is no top child to go below, so the copy lands at index 0.
    platform::Clip& empty = screen.Add(platform::Make<platform::Clip>());
    platform::Clip& first = Pinwheel::Common::CopyItem(piece, "copy0", empty);
    EXPECT_EQ(empty.ChildIndex(first), 0);
    EXPECT_EQ(first.Name(), "copy0");
    EXPECT_EQ(first.X(), 321);
    EXPECT_EQ(first.Y(), 123);
    EXPECT_EQ(first.Alpha(), 1) << "the symbol's initial state, not the source's";
    EXPECT_EQ(first.Rotation(), 0);
    EXPECT_EQ(first.Bounds(&first).width, piece.Bounds(&piece).width) << "the same drawing";

    // The top child is now the clip added above. With 8 children, for example, top is 7: the copy
    // takes index 7 and pushes that clip up to 8.
    const int top = screen.NumChildren() - 1;
    platform::Clip& below = Pinwheel::Common::CopyItem(piece, "copy1", screen);
    EXPECT_EQ(screen.ChildIndex(below), top);
    EXPECT_EQ(screen.ChildIndex(empty), top + 1) << "the previous top child stays on top";
    // CopyItemOri differs from CopyItem in the depth it picks: its copy becomes the top child.
    platform::Clip& onTop = Pinwheel::Common::CopyItemOri(piece, "copy2", screen);
    EXPECT_EQ(screen.ChildIndex(onTop), screen.NumChildren() - 1);

    // A clip made in code has no symbol to instantiate again, so CopyItem returns an empty clip
    // and writes a debug line rather than failing.
    platform::Clip& madeByCode = screen.Add(platform::Make<platform::Clip>());
    platform::Clip& standIn = Pinwheel::Common::CopyItem(madeByCode, "copy3", screen);
    EXPECT_EQ(standIn.NumChildren(), 0);
    EXPECT_TRUE(DebugLines().Contains("not built from a movie symbol"));
}

// Prev, Next and entries replace a screen; nothing it scheduled may run
// afterwards: its timer, its frame action, its frame-tick handler or a
// sound of its movie.
TEST_F(ScreenTest, ReplacedScreenLeavesNothingRunning) {
    OpenEntry(3);
    Click(Button("btnNext"));
    Ticks(2);
    Click(Button("btnNext"));
    Ticks(2);
    ASSERT_EQ(Screen()->crtLes, "Game3");
    Ticks(12);  // its frame action has run at least once
    ASSERT_GT(Log().frameActionRuns, 0);
    ASSERT_GT(Log().tickRuns, 0);
    // A Ref turns empty when its clip is destroyed, so it can be tested after the switch, where a
    // plain pointer would dangle.
    const platform::Ref<platform::Clip> busy(Screen());

    Click(Button("btnNext"));  // game7
    Ticks(2);
    ASSERT_EQ(Screen()->crtLes, "Game7");
    EXPECT_FALSE(busy);
    // The frame action and tick handler have already run, so their counts are compared with this
    // snapshot. The timer must not have run at all and is compared with 0.
    const ScreenLog seen = Log();
    ClearSounds();
    // Goes well past the 1000 that BusyScreen gives its timer, so a timer that outlived its screen
    // would fire here.
    GetStage().Advance(2000);
    EXPECT_EQ(Log().timerRuns, 0);
    EXPECT_EQ(Log().frameActionRuns, seen.frameActionRuns);
    EXPECT_EQ(Log().tickRuns, seen.tickRuns);
    EXPECT_FALSE(IsRunning(sounds5 + "Game3_Sd1.mp3"));
}

TEST_F(ScreenTest, WrongClipStopsAtItsLastFrameAndLeavesItsMovieRoot) {
    auto& holder = GetStage().Root().Add(platform::Make<platform::MovieHolder>());
    holder.Load("Volume3/Shared/wrong.movie.json");
    Ticks(2);
    platform::Clip* root = holder.LoadedRoot();
    ASSERT_NE(root, nullptr);
    // Held as a Ref because this clip is destroyed during the test. The inner one stays in its
    // box, so a plain pointer is enough for it.
    const platform::Ref<platform::Clip> oops(root->ClipByName("oops"));
    auto* inner = dynamic_cast<wrong*>(root->ClipByName("box")->ClipByName("inner"));
    ASSERT_TRUE(oops && inner);
    ASSERT_NE(dynamic_cast<wrong*>(oops.Get()), nullptr);
    // The symbol has 90 frames. With the two ticks after loading this makes 81, still short of the
    // last frame; the ten below carry both clips there.
    Ticks(79);
    ASSERT_TRUE(oops);
    EXPECT_LT(oops->CurrentFrame(), wrong::lastFrame);
    Ticks(10);
    EXPECT_FALSE(oops) << "removed from the root and destroyed";
    EXPECT_EQ(inner->CurrentFrame(), wrong::lastFrame) << "stopped there";
    EXPECT_TRUE(DebugLines().Contains("not a direct child"));
}

}  // namespace
}  // namespace shell
