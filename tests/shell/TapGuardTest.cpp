// Taps that a child repeats: after a screen, a lesson menu or the index
// appears, presses are dropped for a moment, so a double tap does only what
// its first tap did; taps on one menu before anything appears all count.
#include "Pinwheel/Settings.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

constexpr double kGuard = Pinwheel::Settings::childTapGuardMs;

class TapGuardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Pinwheel::Settings::Current().tapGuardMs = kGuard;
        StartIndex();
    }
    platform::Clip& Button(const std::string& name) {
        platform::Clip* btn = Screen() ? Screen()->ClipByName(name) : nullptr;
        if (!btn) throw std::runtime_error("no " + name + " on the screen");
        return *btn;
    }
    void Wait(double ms) { GetStage().Advance(ms); }
    // Lesson 5's menu, with its quiet time over.
    void OpenMenu() {
        OpenLesson(4);
        Wait(kGuard);
    }
    void OpenGame1() {
        OpenMenu();
        OpenEntry(3);
        Wait(kGuard);
    }
    bool Dropped() const { return DebugLines().Contains("tap dropped: "); }
};

TEST_F(TapGuardTest, DoubleTapOnNextMovesOneScreenOnly) {
    OpenGame1();
    Click(Button("btnNext"));
    Ticks(2);
    ASSERT_EQ(Screen()->crtLes, "Game2");
    Wait(kGuard / 2);
    Click(Button("btnNext"));  // the second tap lands on game2's Next
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game2");
    EXPECT_TRUE(DebugLines().Contains("tap dropped: screen Volume3/lession5/game2.movie.json appeared"));

    Wait(kGuard);
    Click(Button("btnNext"));
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game3") << "a tap after the quiet time counts";
}

TEST_F(TapGuardTest, DoubleTapOnReturnOrOnALessonCardDoesNotOpenWhatLiesBeneath) {
    struct Case {
        const char* what;
        std::function<void()> firstTap;
    };
    const Case cases[] = {
        {"Return", [&] {
             OpenGame1();
             Click(Button("btnReturn"));
             Ticks(1);
         }},
        {"a lesson card", [&] { OpenLesson(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.firstTap();
        ASSERT_FALSE(Container().Visible()) << "the menu shows";
        Click(*MenuRoot(), "a3");  // the second tap meets an entry of the menu
        Ticks(2);
        EXPECT_FALSE(Container().Visible()) << "no activity opens";
        EXPECT_TRUE(Dropped());

        Wait(kGuard);
        OpenEntry(3);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_TRUE(Container().Visible());
        EXPECT_EQ(Screen()->crtLes, "Game1");
    }
}

TEST_F(TapGuardTest, DoubleTapOnTheMenusBackButtonLeavesTheIndexAlone) {
    OpenMenu();
    Click(*MenuRoot(), "btnBack");
    Ticks(1);
    ASSERT_EQ(MenuRoot(), nullptr);
    Click(IndexScreen(), "btn4");
    Ticks(2);
    EXPECT_EQ(MenuRoot(), nullptr) << "the second tap opens no lesson";
    EXPECT_TRUE(DebugLines().Contains("tap dropped: the volume index appeared"));
}

// Two entries tapped before either activity appears both load; the one
// that completes last is shown, as without the guard.
TEST_F(TapGuardTest, TwoQuickTapsOnTwoEntriesStillLetTheLastCompletionWin) {
    OpenMenu();
    Click(*MenuRoot(), "a1");
    Wait(20);
    Click(*MenuRoot(), "a3");
    Ticks(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Game1");
    EXPECT_EQ(Host().NumChildren(), 1);
    EXPECT_FALSE(Dropped());
}

TEST_F(TapGuardTest, ZeroGuardKeepsEveryTap) {
    Pinwheel::Settings::Current().tapGuardMs = 0;
    OpenLesson(4);
    OpenEntry(3);
    ASSERT_NE(Screen(), nullptr);
    Click(Button("btnNext"));
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game2");
    EXPECT_FALSE(Dropped());
}

}  // namespace
}  // namespace shell
