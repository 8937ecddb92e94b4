// Guided narration: with the setting on, every activity screen speaks its
// intro after its title (at once when it starts silent) and the speaker
// button shows it; with it off nothing follows the title. The speaker
// button's resting look keeps moving.
#include "Pinwheel/Settings.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

class GuidedNarrationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartIndex();
        OpenLesson(4);  // lesson 5
    }
    platform::Clip& IntroButton() {
        platform::Clip* btn = Screen() ? Screen()->ClipByName("btnIntro") : nullptr;
        if (!btn) throw std::runtime_error("no btnIntro on the screen");
        return *btn;
    }
    const std::string title = shared5 + "Game_Title.mp3";
    const std::string intro1 = sounds5 + "Game1_Intro.mp3";
};

TEST_F(GuidedNarrationTest, IntroFollowsTheTitleAndTheButtonShowsItWhileItPlays) {
    Pinwheel::Settings::Current().guided = true;
    OpenEntry(3);  // game1 plays its title
    ASSERT_TRUE(IsRunning(title));
    EXPECT_FALSE(IsRunning(intro1));
    EXPECT_EQ(IntroButton().CurrentFrame(), 1);

    Audio().Finish(title);
    Ticks(1);
    EXPECT_TRUE(IsRunning(intro1));
    EXPECT_EQ(IntroButton().CurrentFrame(), 2);

    Audio().Finish(intro1);
    Ticks(1);
    EXPECT_EQ(IntroButton().CurrentFrame(), 1);
    ClearSounds();
    Click(IntroButton());
    EXPECT_EQ(Started(), std::vector<std::string>{intro1}) << "the child can hear it again";
}

TEST_F(GuidedNarrationTest, ASilentScreenSpeaksAtOnce) {
    Pinwheel::Settings::Current().guided = true;
    OpenEntry(3);
    Click(*Screen()->ClipByName("btnNext"));
    Ticks(2);
    ASSERT_EQ(Screen()->crtLes, "Game2");
    EXPECT_TRUE(IsRunning(sounds5 + "Game2_Intro.mp3"));
    EXPECT_EQ(IntroButton().CurrentFrame(), 2);
}

TEST_F(GuidedNarrationTest, NothingFollowsATitleThatIsStoppedOrWhenTheSettingIsOff) {
    struct Case {
        const char* what;
        bool guided;
        bool restartFirst;  // the DJ sound of Restart stops the title
    };
    const Case cases[] = {{"setting off", false, false}, {"title stopped by Restart", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Pinwheel::Settings::Current().guided = c.guided;
        OpenEntry(3);
        if (c.restartFirst) Click(*Screen()->ClipByName("btnRestart"));
        ClearSounds();
        Audio().FinishAll();
        Ticks(2);
        EXPECT_TRUE(Started().empty());
        EXPECT_EQ(IntroButton().CurrentFrame(), 1);
    }
}

// An intro that cannot play leaves the button at rest, with a debug line,
// whether the child tapped it or the guide started it.
TEST_F(GuidedNarrationTest, AnIntroThatCannotPlayLeavesTheButtonAtRest) {
    for (bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "guided" : "tapped");
        TearDown();
        ShellTest::SetUp();
        StartIndex();
        Pinwheel::Settings::Current().guided = guided;
        OpenLesson(8);  // lesson 9: no Game1_Intro
        OpenEntry(3);
        Audio().FinishAll();
        Ticks(1);
        if (!guided) Click(IntroButton());
        EXPECT_EQ(IntroButton().CurrentFrame(), 1);
        EXPECT_TRUE(DebugLines().Contains("the intro of Game1 does not play; btnIntro stays on frame 1"));
    }
}

// The art draws a slow pulse inside the button's frame 1; the shell keeps
// the button on frame 1 but must leave that pulse playing.
TEST_F(GuidedNarrationTest, TheRestingButtonsOwnAnimationPlays) {
    OpenEntry(3);
    auto pulseFrame = [&] {
        platform::Clip* pulse = IntroButton().ClipByName("pulse");
        return pulse ? pulse->CurrentFrame() : 0;
    };
    const int before = pulseFrame();
    ASSERT_NE(before, 0);
    Ticks(1);
    EXPECT_NE(pulseFrame(), before);
    EXPECT_EQ(IntroButton().CurrentFrame(), 1);
}

}  // namespace
}  // namespace shell
