// Content set 16 on the generated assets: the shared suites over its eight
// screens, and beyond them: the turning board of baobao (its places, its
// turns compared exactly after any number of taps, a piece on another's
// place, Restart), the puzzle button of the first exploration, the big
// copies of the shape box that turn by eighths and come to the top, the
// scene's story, and the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set16 = {
    {16, "qingjing", "Qingjing", "Qingjing", false}, {16, "tanmi1", "TanMi1", "TanMi", false},
    {16, "tanmi2", "TanMi2", "", false},             {16, "game1", "Game1", "Game", true},
    {16, "game2", "Game2", "", true},                {16, "game3", "Game3", "", true},
    {16, "game4", "Game4", "", true},                {16, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set16, EveryScreen, ::testing::ValuesIn(set16), CaseName);
INSTANTIATE_TEST_SUITE_P(Set16, CheckedScreen, ::testing::ValuesIn(Checked(set16)), CaseName);

class Set16 : public PlayThrough {
protected:
    static constexpr int stepDegrees = 60;  // what one tap of baobao's btnRotate turns

    // Takes up the piece where it lies (a tap: press and release on it),
    // which makes it the one btnRotate turns, and taps btnRotate `taps` times.
    Outcome Turn(Pinwheel::Base& screen, const std::string& piece, int taps) {
        if (Outcome taken = Tap(screen, piece); !taken) return taken;
        for (int i = 0; i < taps; ++i)
            if (Outcome turned = Tap(screen, "btnRotate"); !turned) return turned;
        return Outcome::Fine();
    }

    // The board solved from its pictures: every piece onto its shadow, then
    // every piece that lies turned turned back by its hint's "turn" (the
    // slot solver does both).
    Outcome SolveBoard(Pinwheel::Base& screen) { return SolversFor(screen).FillSlots(); }
};

TEST_F(Set16, BaobaoCheersWithTheTreeTurnedRoundAndThePondEitherWay) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> taps;  // after the board is solved: piece, taps of btnRotate
        const char* feedback;
    };
    // btn0 is the house, btn1 the tree, btn2 the pond.
    const Case cases[] = {
        {"solved from the pictures", {}, "cheer"},
        {"the pond turned round too", {{"btn2", 3}}, "cheer"},
        {"the tree turned a whole round more", {{"btn1", 6}}, "cheer"},
        {"the tree turned fifty rounds more", {{"btn1", 300}}, "cheer"},
        {"the house turned once", {{"btn0", 1}}, "fail"},
        {"the house turned a whole round", {{"btn0", 6}}, "cheer"},
        {"the pond a third of a round", {{"btn2", 2}}, "fail"},
        {"the tree one step too far", {{"btn1", 1}}, "fail"},
        {"the tree turned back upside down", {{"btn1", 3}}, "fail"},
    };
    Pinwheel::Base* screen = Open(16, "baobao");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        ASSERT_TRUE(Done(SolveBoard(*screen)));
        for (const auto& [piece, taps] : c.taps) ASSERT_TRUE(Done(Turn(*screen, piece, taps)));
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Whole steps keep rotations exact: any number of taps reads back as the
// step it reached, from 0 through 180 to -60.
TEST_F(Set16, BaobaoTurnsByExactSixthsHoweverOftenTapped) {
    Pinwheel::Base* screen = Open(16, "baobao");
    ASSERT_NE(screen, nullptr);
    Clip* tree = screen->ClipByName("btn1");
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(Done(Tap(*screen, "btn1")));
    const double reached[] = {0, 60, 120, 180, -120, -60};
    for (int taps = 1; taps <= 6 * 40; ++taps) {
        ASSERT_TRUE(Done(Tap(*screen, "btnRotate")));
        ASSERT_EQ(tree->Rotation(), reached[taps % 6]) << "after " << taps << " taps";
    }
}

TEST_F(Set16, BaobaoFailsWithAPieceOnAnotherPiecesPlace) {
    Pinwheel::Base* screen = Open(16, "baobao");
    ASSERT_NE(screen, nullptr);
    // The house and the pond on each other's places, the tree turned on its own.
    const struct {
        const char* piece;
        const char* place;
    } drops[] = {{"btn0", "area2"}, {"btn2", "area0"}, {"btn1", "area1"}};
    for (const auto& drop : drops) {
        Clip* piece = screen->ClipByName(drop.piece);
        Clip* place = screen->ClipByName(drop.place);
        ASSERT_TRUE(piece && place);
        // Dropped off the middle of the place, it snaps exactly onto it.
        const Point middle = Pointer::StagePoint(*place);
        ASSERT_TRUE(Done(Finger().DragTo(*piece, {middle.x + 12, middle.y - 9})));
        EXPECT_EQ(piece->X(), place->X()) << drop.piece;
        EXPECT_EQ(piece->Y(), place->Y()) << drop.piece;
    }
    ASSERT_TRUE(Done(Turn(*screen, "btn1", 3)));
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set16, BaobaoRestartPutsThePiecesBackUnturnedAndForgetsWhichToTurn) {
    Pinwheel::Base* screen = Open(16, "baobao");
    ASSERT_NE(screen, nullptr);
    std::vector<Point> starts;
    for (int i = 0; i < 3; ++i) starts.push_back(Pointer::StagePoint(*screen->ChildByName(Name("btn", i))));
    ASSERT_TRUE(Done(SolveBoard(*screen)));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    for (int i = 0; i < 3; ++i) {
        const platform::DisplayObject* piece = screen->ChildByName(Name("btn", i));
        EXPECT_EQ(Pointer::StagePoint(*piece), starts[i]) << "btn" << i;
        EXPECT_EQ(piece->Rotation(), 0) << "btn" << i;
    }
    // No piece is taken up after Restart, so the button turns nothing.
    ASSERT_TRUE(Done(Tap(*screen, "btnRotate")));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->ChildByName(Name("btn", i))->Rotation(), 0) << "btn" << i;
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set16, ThePuzzleButtonSwapsTheSevenPiecesForThePictureAndRestartSwapsThemBack) {
    Pinwheel::Base* screen = Open(16, "tanmi1");
    ASSERT_NE(screen, nullptr);
    auto shown = [&](int i) { return screen->ClipByName(Name("btn", i))->Visible(); };
    EXPECT_FALSE(shown(0));
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(shown(i)) << "btn" << i;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_TRUE(Done(Tap(*screen, "btnT0")));
        EXPECT_TRUE(shown(0));
        for (int i = 1; i < 8; ++i) EXPECT_FALSE(shown(i)) << "btn" << i;
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        EXPECT_FALSE(shown(0));
        for (int i = 1; i < 8; ++i) EXPECT_TRUE(shown(i)) << "btn" << i;
    }
}

TEST_F(Set16, TheShapeBoxGivesOneBigCopyOfEachShapeTurnedByEighthsAndRaisedWhenPressed) {
    Pinwheel::Base* screen = Open(16, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2) << "copy " << i;
        EXPECT_FALSE(panel->ChildByName(Name("btn", i))->Visible()) << "btn" << i << " gives one copy only";
    }
    // The copy released last, and no other, turns an eighth at each tap;
    // eight taps bring it round.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    std::vector<platform::DisplayObject*> turned;
    for (int i = 0; i < host->NumChildren(); ++i)
        if (host->ChildAt(i)->Rotation() != 0) turned.push_back(host->ChildAt(i));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0]->Rotation(), 45);
    const double eighths[] = {90, 135, 180, -135, -90, -45, 0};
    for (double expected : eighths) {
        ASSERT_TRUE(Done(solvers.Press("btnRotate")));
        EXPECT_EQ(turned[0]->Rotation(), expected);
    }

    // Pressing the bottom copy lifts it to the top of the others.
    platform::DisplayObject* bottom = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*bottom);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*bottom, *at, {at->x + 10, at->y + 10})));
    EXPECT_EQ(host->ChildIndex(*bottom), host->NumChildren() - 1);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(Set16, TheScenesStoryPlaysToItsEnd) {
    Pinwheel::Base* screen = Open(16, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

TEST_F(Set16, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(16, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set16, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(16, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
