// Content set 20 on the generated assets: the shared suites over its eight
// screens, and beyond them: the numbers judged by their left-to-right order
// alone, the dots joined only in turn with their lines, the sound buttons
// and a silent Restart, the title heard once from its beginning, the box of
// numbers' copies, and the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// The last field marks the screens with a Check to press: the four games and baobao. The scene and
// the two explorations have none judged here.
const std::vector<ScreenCase> set20 = {
    {20, "qingjing", "Qingjing", "Qingjing", false}, {20, "tanmi1", "TanMi1", "TanMi", false},
    {20, "tanmi2", "TanMi2", "", false},             {20, "game1", "Game1", "Game", true},
    {20, "game2", "Game2", "", true},                {20, "game3", "Game3", "", true},
    {20, "game4", "Game4", "", true},                {20, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set20, EveryScreen, ::testing::ValuesIn(set20), CaseName);
INSTANTIATE_TEST_SUITE_P(Set20, CheckedScreen, ::testing::ValuesIn(Checked(set20)), CaseName);

// Adds a tap that asserts for itself and a snapshot of game4's lines, which the tests can compare
// as one value.
class Set20 : public LessonPlayThrough<20> {
protected:
    void Tap(Clip& screen, const std::string& name) {
        Clip* clip = Child(screen, name);
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(Done(Finger().Click(*clip)));
    }
    // Entry k - 1 stands for line k, so there are always nine entries. A line that does not exist
    // counts as hidden, which makes a comparison with nine times true fail for it as well.
    std::vector<bool> LinesShown(Clip& screen) {
        std::vector<bool> shown;
        for (int k = 1; k <= 9; ++k) {
            Clip* line = Child(screen, Name("line", k));
            shown.push_back(line && line->Visible());
        }
        return shown;
    }
};

TEST_F(Set20, TheStoryPlaysToItsEndAndStops) {
    Pinwheel::Base* screen = Open(20, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

// Places ten pieces a case and checks the verdict. Unlike baobao in set 18, equal x is accepted
// here: a piece may stand right above its neighbour, but not to the right of it.
TEST_F(Set20, BaobaoJudgesOnlyTheLeftToRightOrderOfTheNumbers) {
    struct Case {
        const char* what;
        double xs[10];  // where btn0 .. btn9 are put, below where they start
        double ys[10];
        const char* feedback;
    };
    // In the third row btn3 and btn4 share x 430 and it cheers. In the last row btn0 at 211 is one
    // pixel beyond btn1 at 210, and that alone makes it fail.
    const Case cases[] = {
        {"in a straight row", {100, 210, 320, 430, 540, 650, 760, 870, 980, 1090},
         {480, 480, 480, 480, 480, 480, 480, 480, 480, 480}, "cheer"},
        {"in a row up and down", {100, 210, 320, 430, 540, 650, 760, 870, 980, 1090},
         {430, 570, 470, 560, 420, 520, 570, 440, 540, 480}, "cheer"},
        {"two neighbours one above the other", {100, 210, 320, 430, 430, 650, 760, 870, 980, 1090},
         {480, 480, 480, 420, 560, 480, 480, 480, 480, 480}, "cheer"},
        {"the last two the other way round", {100, 210, 320, 430, 540, 650, 760, 870, 1090, 980},
         {480, 480, 480, 480, 480, 480, 480, 480, 480, 480}, "fail"},
        {"the first one a pixel right of the second", {211, 210, 320, 430, 540, 650, 760, 870, 980, 1090},
         {560, 420, 480, 480, 480, 480, 480, 480, 480, 480}, "fail"},
    };
    Pinwheel::Base* screen = Open(20, "baobao");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One screen serves all cases, so Restart has to bring the pieces back before the next ten
        // drags.
        Tap(*screen, "btnRestart");
        for (int k = 0; k < 10; ++k) {
            Clip* piece = Child(*screen, Name("btn", k));
            ASSERT_NE(piece, nullptr);
            ASSERT_TRUE(Done(Finger().DragTo(*piece, {c.xs[k], c.ys[k]})));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// btn0 to btn9 are the ten dots, and reaching dot k shows line k. The first dot has no line, hence
// nine lines for ten dots.
TEST_F(Set20, TheDotsJoinOnlyInTurnAndEachShowsItsLine) {
    Pinwheel::Base* screen = Open(20, "game4");
    ASSERT_NE(screen, nullptr);
    const std::vector<bool> none(9, false);
    EXPECT_EQ(LinesShown(*screen), none);
    Tap(*screen, "btn2");
    Tap(*screen, "btn1");
    EXPECT_EQ(LinesShown(*screen), none) << "dots out of turn do nothing";
    // The first 2 comes too early and is ignored; after 1 has been joined, the same dot counts.
    // Four taps therefore join three dots and show two lines.
    for (int k : {0, 2, 1, 2}) Tap(*screen, Name("btn", k));
    std::vector<bool> two = none;
    two[0] = two[1] = true;
    EXPECT_EQ(LinesShown(*screen), two) << "after 1, 2, 3 in turn: the lines to 2 and to 3";
    // Goes on to btn8, so nine dots and eight lines are in place and only the last is missing.
    for (int k = 3; k < 9; ++k) Tap(*screen, Name("btn", k));
    EXPECT_EQ(Check(*screen), "fail") << "nine dots are not all";
    WaitForFeedbackToEnd();
    Tap(*screen, "btn9");
    EXPECT_EQ(LinesShown(*screen), std::vector<bool>(9, true));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    Tap(*screen, "btnRestart");
    EXPECT_EQ(LinesShown(*screen), none);
    // Dot 1 would be next if Restart had hidden the lines but kept the place in the sequence. That
    // nothing appears shows that the sequence itself begins again.
    Tap(*screen, "btn1");
    EXPECT_EQ(LinesShown(*screen), none) << "after Restart the first dot comes first again";
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
}

// Colours the two patches in various ways, or not at all, and completes the screen. The verdict
// has to be a cheer each time, so the colours must not be judged.
TEST_F(Set20, TheLakeAndTheRockMayTakeAnyColourOrNone) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> strokes;  // (palette button, patch)
    };
    const Case cases[] = {
        {"left white", {}},
        {"the lake cyan, the rock grey", {{0, 0}, {1, 1}}},
        {"the lake grey, the rock cyan", {{1, 0}, {0, 1}}},
        {"both grey", {{1, 0}, {1, 1}}},
    };
    Pinwheel::Base* screen = Open(20, "game4");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(*screen, "btnRestart");
        for (auto [palette, patch] : c.strokes) {
            Tap(*screen, Name("btnC", palette));
            Tap(*screen, Name("btnB", patch));
        }
        // Comes after the colouring, so the strokes are already there when the rest is done and
        // Check is pressed.
        ASSERT_TRUE(Done(solvers.TakeSteps()));
        EXPECT_EQ(Check(*screen), "cheer");
        WaitForFeedbackToEnd();
    }
}

// Checks that the title is playing once the screen is up, then that a tap on a number stops it and
// starts that number's sound alone.
TEST_F(Set20, TheTitleIsHeardOnceFromItsBeginningAndEachNumberSaysItsSound) {
    Pinwheel::Base* screen = Open(20, "tanmi1");
    ASSERT_NE(screen, nullptr);
    const std::string title = "Volume3/lession20/../Shared/Sounds/TanMi_Title.mp3";
    EXPECT_TRUE(IsPlaying(title)) << "the title still plays once the screen is set up";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("btn" + std::to_string(i));
        ClearSounds();
        Tap(*screen, Name("btn", i));
        // The buttons count from 0 and the sound files from 1, so btn0 starts TanMi1_Sd1.
        // Comparing the whole list also rules out a second sound, such as the title starting over.
        EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd" + std::to_string(i + 1))});
        EXPECT_FALSE(IsPlaying(title));
    }
    ExpectEveryFileFound();
}

TEST_F(Set20, RestartStopsTheNumberSoundAndPlaysNothing) {
    Pinwheel::Base* screen = Open(20, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "btn2");
    // Has to hold first, or finding the sound silent after Restart would prove nothing.
    ASSERT_TRUE(IsPlaying(Sound("TanMi1_Sd3")));
    ClearSounds();
    Tap(*screen, "btnRestart");
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd3")));
    const std::vector<std::string> started = Started();
    // A fatal check, because the lines below read the first element and need it to exist.
    ASSERT_EQ(started.size(), 1u) << "only the click sound starts";
    EXPECT_NE(started[0].find("Sd_DJ"), std::string::npos) << started[0];
    EXPECT_FALSE(IsPlaying(started[0])) << "and it is stopped at once";
}

// Builds all ten copies, then presses and turns the lowest one.
TEST_F(Set20, TheBoxOfNumbersGivesOneCopyEachAtTrayScaleAndAPressedCopyKeepsItsLayer) {
    Pinwheel::Base* screen = Open(20, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = Child(*screen, "host");
    Clip* panel = Child(*screen, "panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    // Measured before Build, since building uses the tray pieces up and hides them.
    ExpectTrayPiecesFitAFinger(*panel, 10);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 1);
        EXPECT_FALSE(Child(*panel, Name("btn", i))->Visible()) << "btn" << i << " is used up";
    }
    platform::DisplayObject* first = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*first);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*first, *at, {at->x + 10, at->y + 10})));
    // In set 19 the same press lifts a copy to the top; here child 0 has to stay child 0.
    EXPECT_EQ(host->ChildIndex(*first), 0) << "a pressed copy keeps its layer";
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // A single press gives a single degree, and it goes to the copy just pressed even though
    // others lie above it.
    EXPECT_EQ(first->Rotation(), -1);
}

TEST_F(Set20, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(20, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set20, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(20, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
