// The cheer and fail feedback over a screen: which movie, the Check button
// without input until the movie's last frame, stacked and one-frame movies,
// a feedback movie that cannot be loaded, and Return around a feedback.
#include <cmath>
#include <limits>

#include "shell/ShellAssets.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

class FeedbackTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartIndex();
        OpenLesson(4);
        OpenEntry(3);  // game1
        screen = platform::Ref<Pinwheel::Base>(Screen());
        check = platform::Ref<platform::Clip>(screen->ClipByName("btnCheck"));
    }
    void UseRandom(double r) {
        Shared().SetRandomSource([r] { return r; });
    }
    // The feedback holders over the screen, bottom first.
    std::vector<platform::MovieHolder*> Feedback() {
        std::vector<platform::MovieHolder*> holders;
        for (int i = 0; i < screen->NumChildren(); ++i)
            if (auto* holder = dynamic_cast<platform::MovieHolder*>(screen->ChildAt(i))) holders.push_back(holder);
        return holders;
    }
    bool CheckTakesInput() { return check->PointerEnabled() && check->ChildrenPointerEnabled(); }
    // Ticks until the holder is gone; returns the frame its movie showed on
    // the tick before it went, and its frame count.
    std::pair<int, int> PlayOut(platform::MovieHolder& holder) {
        const platform::Ref<platform::MovieHolder> ref(&holder);
        int lastSeen = 0, total = 0;
        for (int i = 0; i < 50 && ref && ref->Parent(); ++i) {
            if (platform::Clip* movie = ref->LoadedRoot()) {
                lastSeen = movie->CurrentFrame();
                total = movie->TotalFrames();
            }
            EXPECT_FALSE(CheckTakesInput()) << "while the feedback plays";
            Ticks(1);
        }
        EXPECT_FALSE(ref && ref->Parent()) << "the feedback never went";
        return {lastSeen, total};
    }
    platform::Ref<Pinwheel::Base> screen;
    platform::Ref<platform::Clip> check;
};

TEST_F(FeedbackTest, ChoiceOfTheMovieStaysInsideItsList) {
    struct Case {
        std::string contentDir;
        bool cheer;
        double r;
        std::string path;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"Volume3/", true, 0.0, "Volume3/Shared/Swfs/dui1.movie.json"},
        {"Volume3/", true, 0.5, "Volume3/Shared/Swfs/dui3.movie.json"},
        {"Volume3/", true, 0.999, "Volume3/Shared/Swfs/dui4.movie.json"},
        {"Volume3/", false, 0.49, "Volume3/Shared/Swfs/cuo1.movie.json"},
        {"Volume3/", false, 0.5, "Volume3/Shared/Swfs/cuo2.movie.json"},
        {"", true, 0.25, "../Shared/Swfs/dui2.movie.json"},
        // A random source out of [0, 1) is clamped into it.
        {"Volume3/", true, 1.0, "Volume3/Shared/Swfs/dui4.movie.json"},
        {"Volume3/", false, 1e9, "Volume3/Shared/Swfs/cuo2.movie.json"},
        {"Volume3/", false, -3, "Volume3/Shared/Swfs/cuo1.movie.json"},
        {"Volume3/", true, nan, "Volume3/Shared/Swfs/dui1.movie.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " r=" + std::to_string(c.r));
        Shared().contentDir = c.contentDir;
        UseRandom(c.r);
        Shared().ShowCheer(c.cheer, *screen, check.Get());
        ASSERT_FALSE(Feedback().empty());
        EXPECT_EQ(Feedback().back()->Path(), c.path);
        EXPECT_EQ(screen->ChildAt(screen->NumChildren() - 1), Feedback().back()) << "over everything";
    }
}

TEST_F(FeedbackTest, CheckButtonWaitsForTheLastFrameOfTheFeedback) {
    UseRandom(0.0);  // dui1, three frames, with a sound of its own
    Log().cheer = true;
    Click(*check);
    EXPECT_EQ(Log().checks, 1);
    EXPECT_FALSE(CheckTakesInput());
    Click(*check);  // pressed again at once: the button takes no input
    EXPECT_EQ(Log().checks, 1);
    ASSERT_EQ(Feedback().size(), 1u);
    platform::MovieHolder& holder = *Feedback()[0];
    Ticks(2);
    EXPECT_EQ(Shared().tmpLoader.Get(), &holder);
    EXPECT_TRUE(IsRunning("Volume3/Shared/Swfs/cheer.mp3"));
    Click(*check);
    EXPECT_EQ(Log().checks, 1) << "still playing";

    const auto [lastSeen, total] = PlayOut(holder);
    EXPECT_EQ(total, dui1Frames);
    EXPECT_EQ(lastSeen, total - 1) << "went on the tick at which it reached its last frame";
    EXPECT_TRUE(Feedback().empty());
    EXPECT_TRUE(CheckTakesInput());
    EXPECT_FALSE(IsRunning("Volume3/Shared/Swfs/cheer.mp3")) << "unloading stops its sound";
    Click(*check);
    EXPECT_EQ(Log().checks, 2);
}

// The feedback movie's holder is unloaded on its own: Common's sound (here
// the intro) plays on through the feedback and after it.
TEST_F(FeedbackTest, FeedbackLeavesTheIntroPlaying) {
    const std::string intro = sounds5 + "Game1_Intro.mp3";
    Click(*screen->ClipByName("btnIntro"));
    ASSERT_TRUE(IsRunning(intro));
    UseRandom(0.75);  // dui4, two frames
    Click(*check);
    ASSERT_EQ(Feedback().size(), 1u);
    PlayOut(*Feedback()[0]);
    EXPECT_TRUE(CheckTakesInput());
    EXPECT_TRUE(IsRunning(intro));
}

TEST_F(FeedbackTest, OneFrameMovieGoesAtTheFirstTickAfterItLoaded) {
    UseRandom(0.25);  // dui2, one frame
    Click(*check);
    ASSERT_EQ(Feedback().size(), 1u);
    const platform::Ref<platform::MovieHolder> holder(Feedback()[0]);
    Ticks(1);
    ASSERT_TRUE(holder && holder->LoadedRoot() && !holder->IsComplete()) << "read, not yet completed";
    EXPECT_FALSE(CheckTakesInput());
    Ticks(1);  // completes, and the frame tick of that same tick finds it on its last frame
    EXPECT_TRUE(Feedback().empty());
    EXPECT_TRUE(CheckTakesInput());
}

TEST_F(FeedbackTest, StackedFeedbacksEachEndOnTheirOwnLastFrame) {
    UseRandom(0.75);  // dui4, two frames
    Shared().ShowCheer(true, *screen, check.Get());
    UseRandom(0.5);  // dui3, five frames
    Shared().ShowCheer(true, *screen, check.Get());
    ASSERT_EQ(Feedback().size(), 2u);
    platform::MovieHolder& shorter = *Feedback()[0];
    const platform::Ref<platform::MovieHolder> longer(Feedback()[1]);

    PlayOut(shorter);
    ASSERT_TRUE(longer && longer->Parent()) << "the other plays on";
    EXPECT_TRUE(CheckTakesInput()) << "each feedback gives the button back at its own end";
    Ticks(dui3Frames);
    EXPECT_TRUE(Feedback().empty());
}

TEST_F(FeedbackTest, NoButtonWritesTwoDebugLinesAndPlaysAsUsual) {
    UseRandom(0.25);
    Shared().ShowCheer(false, *screen, nullptr);
    Ticks(8);
    int lines = 0;
    for (const std::string& line : DebugLines().Lines()) lines += line == "mc in setmcenable is null";
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(Feedback().empty());
}

TEST_F(FeedbackTest, UnreadableFeedbackMovieGivesTheCheckButtonBack) {
    Shared().contentDir = "Volume3/lession5/";  // no Shared/Swfs there
    Click(*check);
    EXPECT_FALSE(CheckTakesInput());
    Ticks(2);
    EXPECT_TRUE(CheckTakesInput());
    EXPECT_TRUE(DebugLines().Contains("could not be loaded; the Check button takes input again"));
    Click(*check);
    EXPECT_EQ(Log().checks, 2);
}

TEST_F(FeedbackTest, ReturnAfterAFeedbackLeavesTheActivityHiddenAndSilent) {
    const platform::Ref<platform::MovieHolder> activity = Shared().tmpLoader;
    ASSERT_TRUE(activity && activity->LoadedRoot());
    UseRandom(0.25);
    Click(*check);
    Ticks(4);
    ASSERT_TRUE(Feedback().empty());
    ASSERT_FALSE(Shared().tmpLoader) << "the feedback holder is gone";
    ClearSounds();
    Click(*screen->ClipByName("btnReturn"));
    EXPECT_TRUE(!activity || activity->MovieScopePtr()->unloaded) << "the activity's movie is unloaded";
    EXPECT_FALSE(DebugLines().Contains("no holder to unload")) << "nothing failed to unload";
    EXPECT_FALSE(Container().Visible());
    EXPECT_EQ(Audio().RunningPaths(), std::vector<std::string>{shared5 + "Sd_DJ.mp3"});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Host().ChildAt(0), screen.Get());
    OpenEntry(2);
    EXPECT_FALSE(screen) << "the next activity load removes it";
}

TEST_F(FeedbackTest, ReturnWhileAFeedbackPlaysUnloadsIt) {
    UseRandom(0.5);  // five frames
    Click(*check);
    Ticks(2);
    ASSERT_EQ(Feedback().size(), 1u);
    const platform::Ref<platform::Clip> movie(Feedback()[0]->LoadedRoot());
    Click(*screen->ClipByName("btnReturn"));
    Ticks(10);
    EXPECT_FALSE(movie);
    EXPECT_FALSE(Container().Visible());
    EXPECT_FALSE(IsRunning("Volume3/Shared/Swfs/cheer.mp3"));
}

// Next right after Check: the screen goes before its feedback has completed.
TEST_F(FeedbackTest, FeedbackStillToComeDiesWithItsScreen) {
    UseRandom(0.0);  // dui1 plays a sound on its first frame
    Click(*check);
    ASSERT_EQ(Feedback().size(), 1u);
    const platform::Ref<platform::MovieHolder> feedback(Feedback()[0]);
    Click(*screen->ClipByName("btnNext"));
    Ticks(6);
    EXPECT_FALSE(screen);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Game2");
    EXPECT_EQ(Host().NumChildren(), 1);
    EXPECT_FALSE(IsRunning("Volume3/Shared/Swfs/cheer.mp3"));
    EXPECT_FALSE(feedback) << "no feedback movie lives on";
}

}  // namespace
}  // namespace shell
