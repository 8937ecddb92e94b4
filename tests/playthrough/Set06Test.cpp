// Content set 6 on the generated assets: the shared suites over its eleven
// screens, and beyond them: the row of numbers is judged by where the
// pieces stand from left to right, each picker switches on its own path
// and Restart switches both off, the crayon of game 6 stays picked up, the
// dots join only in order, either 2 serves in either place, the seed grows
// from its buttons, and the toy box keeps its copy limits (one limit more
// than it has pieces).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// Plays the screens of one lesson with simulated taps and drags and reads back clip positions,
// frames and visibility. The table supplies two shared suites, and the Set06 tests add what is
// particular to single screens, many of them by doing a step out of turn first and then the right
// way. State carries over within a test: a failed check leaves earlier steps standing, and Restart
// is what returns a screen to its start. Feedback must have ended before a test goes on to further
// taps.
const std::vector<ScreenCase> set06 = {
    {6, "qingjing", "Qingjing", "Qingjing", false}, {6, "tanmi1", "TanMi1", "TanMi", false},
    {6, "tanmi2", "TanMi2", "", false},             {6, "game1", "Game1", "Game", true},
    {6, "game2", "Game2", "", true},                {6, "game3", "Game3", "", true},
    {6, "game4", "Game4", "", true},                {6, "game5", "Game5", "", true},
    {6, "game6", "Game6", "", true},                {6, "game7", "Game7", "", true},
    {6, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set06, EveryScreen, ::testing::ValuesIn(set06), CaseName);
INSTANTIATE_TEST_SUITE_P(Set06, CheckedScreen, ::testing::ValuesIn(Checked(set06)), CaseName);

class Set06 : public PlayThrough {
protected:
    // Where the place showing n dots in baobao's row is.
    static Point PlaceFor(const Clip& screen, int n) {
        // Places are found by their hint, whose match value is the number written as text, so n is
        // turned into a string for the comparison.
        for (const Hinted& place : Hints::Find(screen, "area"))
            if (place.Match() == std::to_string(n)) return Pointer::StagePoint(*place.clip);
        // A function with a result cannot use ASSERT, so the failure is recorded and a default
        // point returned. The caller goes on dragging, but the test already counts as failed.
        ADD_FAILURE() << "no place for " << n;
        return {};
    }
};

TEST_F(Set06, TheRowOfNumbersCheersInFallingOrderAndFailsWithAnyNeighboursSwapped) {
    Pinwheel::Base* screen = Open(6, "baobao");
    ASSERT_NE(screen, nullptr);
    // b i shows i + 1: b9 (ten) goes to the far left, b0 (one) to the far right.
    auto standInRow = [&](int swapAt) {
        std::vector<int> order = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        if (swapAt >= 0) std::swap(order[swapAt], order[swapAt + 1]);
        for (int k = 0; k < 10; ++k) {
            Clip* piece = screen->ClipByName("b" + std::to_string(order[k]));
            ASSERT_TRUE(Done(Finger().DragTo(*piece, PlaceFor(*screen, 10 - k))));
        }
    };
    standInRow(-1);
    // Confirms that the places themselves run from ten on the left to one on the right, on which
    // the meaning of a right row rests.
    EXPECT_LT(Pointer::StagePoint(*screen->ChildByName("b9")).x, Pointer::StagePoint(*screen->ChildByName("b0")).x);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // Nine pairs cover each neighbouring position in a row of ten. A single swapped pair is the
    // smallest departure from the order, and the check must still notice it.
    for (int swapAt = 0; swapAt < 9; ++swapAt) {
        SCOPED_TRACE("neighbours " + std::to_string(swapAt) + " and " + std::to_string(swapAt + 1) + " swapped");
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
        standInRow(swapAt);
        EXPECT_EQ(Check(*screen), "fail");
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set06, EachPickerSwitchesOnItsOwnPathAndRestartSwitchesBothOff) {
    Pinwheel::Base* screen = Open(6, "game1");
    ASSERT_NE(screen, nullptr);
    Clip* bear = screen->ClipByName("mc1");
    Clip* chick = screen->ClipByName("mc2");
    ASSERT_TRUE(bear && chick);
    const Point bearStart = Pointer::StagePoint(*bear), chickStart = Pointer::StagePoint(*chick);
    auto tap = [&](const std::string& name) { ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName(name)))) << name; };

    // btn1 is the first stone of Bear's path and btn1_0 that of the chick's. Each would be the
    // right next step, so only the missing picker can hold the figures back.
    tap("btn1");
    tap("btn1_0");
    EXPECT_EQ(Pointer::StagePoint(*bear), bearStart) << "no path answers before a picker";
    EXPECT_EQ(Pointer::StagePoint(*chick), chickStart);

    // The numbers run crosswise: color1 belongs to Bear, who is mc1, and color0 to the chick,
    // which is mc2. Frame 2 of a picker means that its path is on, frame 1 that it is off.
    Clip* bearPicker = screen->ClipByName("color1");
    Clip* chickPicker = screen->ClipByName("color0");
    EXPECT_EQ(bearPicker->CurrentFrame(), 1);
    EXPECT_EQ(chickPicker->CurrentFrame(), 1);
    tap("color0");
    EXPECT_EQ(chickPicker->CurrentFrame(), 2) << "the chick's picker shows that its path is on";
    EXPECT_EQ(bearPicker->CurrentFrame(), 1);
    tap("btn1");
    EXPECT_EQ(Pointer::StagePoint(*bear), bearStart) << "the chick's picker leaves Bear's path off";
    tap("btn1_0");
    EXPECT_EQ(Pointer::StagePoint(*chick), Pointer::StagePoint(*screen->ChildByName("btn1_0")));
    EXPECT_TRUE(screen->ChildByName("line1_0")->Visible());

    // The chick already stands on btn1_0, so btn1_1 is its next stone in turn. That it stays put
    // must come from the switch to Bear's path, not from a wrong order.
    tap("color1");
    tap("btn1_1");
    EXPECT_EQ(Pointer::StagePoint(*chick), Pointer::StagePoint(*screen->ChildByName("btn1_0")))
        << "Bear's picker switches the chick's path off";
    tap("btn1");
    EXPECT_EQ(Pointer::StagePoint(*bear), Pointer::StagePoint(*screen->ChildByName("btn1")));

    EXPECT_EQ(bearPicker->CurrentFrame(), 2);
    EXPECT_EQ(chickPicker->CurrentFrame(), 1);

    tap("btnRestart");
    EXPECT_EQ(Pointer::StagePoint(*bear), bearStart);
    EXPECT_EQ(Pointer::StagePoint(*chick), chickStart);
    EXPECT_EQ(bearPicker->CurrentFrame(), 1);
    tap("btn1");
    tap("btn1_0");
    EXPECT_EQ(Pointer::StagePoint(*bear), bearStart) << "after Restart both paths wait for a picker again";
    EXPECT_EQ(Pointer::StagePoint(*chick), chickStart);

    // One path finished is not enough.
    Solvers solvers = SolversFor(*screen);
    // Both figures are back at their start after Restart, so the solver has to walk both paths for
    // this cheer.
    ASSERT_TRUE(Done(solvers.TakeSteps()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    tap("btnRestart");
    // Restart has switched both pickers off, so Bear's must be tapped again before the eleven
    // stones answer. The chick never moves, and half the task must fail.
    tap("color1");
    for (int i = 1; i <= 11; ++i) tap("btn" + std::to_string(i));
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set06, Game6sCrayonStaysPickedUpAfterRestart) {
    Pinwheel::Base* screen = Open(6, "game6");
    ASSERT_NE(screen, nullptr);
    Clip* chick = screen->ClipByName("mc1");
    ASSERT_NE(chick, nullptr);
    const Point start = Pointer::StagePoint(*chick);
    Clip* first = screen->ClipByName("btn1");
    // The first stone is in turn here, so its refusal can come only from the crayon not being
    // picked up yet.
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(Pointer::StagePoint(*chick), start) << "the stones wait for the crayon";
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("color0"))));
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(Pointer::StagePoint(*chick), Pointer::StagePoint(*first));
    EXPECT_TRUE(screen->ChildByName("line1")->Visible());
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    EXPECT_EQ(Pointer::StagePoint(*chick), start);
    // No tap on color0 comes between Restart and this stone. In game1 the same step moves nothing,
    // because Restart switches the pickers off there.
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(Pointer::StagePoint(*chick), Pointer::StagePoint(*first)) << "the crayon is still picked up";
    // Starts at 2, because the tap on the first stone after Restart already counts towards the
    // ten.
    for (int i = 2; i <= 10; ++i) ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(i)))));
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(screen->ChildByName("line" + std::to_string(i))->Visible()) << i;
    EXPECT_EQ(Check(*screen), "cheer");
}

// game3 numbers its lines from 1, game4 from 0; the first dot draws nothing.
class JoinTheDots : public Set06, public ::testing::WithParamInterface<std::pair<std::string, int>> {};

INSTANTIATE_TEST_SUITE_P(Set06, JoinTheDots,
                         ::testing::Values(std::make_pair(std::string("game3"), 1), std::make_pair(std::string("game4"), 0)));

TEST_P(JoinTheDots, DotsJoinOnlyInOrderFromTheFirst) {
    const auto& [activity, firstLine] = GetParam();
    Pinwheel::Base* screen = Open(6, activity);
    ASSERT_NE(screen, nullptr);
    auto dot = [&](int k) { return screen->ClipByName("btn" + std::to_string(k)); };
    // Maps a line counted from zero to its name on the screen: line(0) is line1 in game3 and line0
    // in game4. Tapping dot k in turn shows line(k - 1), so ten dots make nine lines.
    auto line = [&](int k) { return screen->ClipByName("line" + std::to_string(firstLine + k)); };
    ASSERT_TRUE(Done(Finger().Click(*dot(1))));
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(line(k)->Visible()) << "dot 2 before dot 1 joins nothing";
    ASSERT_TRUE(Done(Finger().Click(*dot(0))));
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(line(k)->Visible()) << "the first dot only starts";
    ASSERT_TRUE(Done(Finger().Click(*dot(1))));
    EXPECT_TRUE(line(0)->Visible());
    // Dots 0 and 1 are done and dot 2 is due. Dot 3 would draw line(2), so that is the line that
    // must stay hidden.
    ASSERT_TRUE(Done(Finger().Click(*dot(3))));
    EXPECT_FALSE(line(2)->Visible()) << "a dot out of turn joins nothing";
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    // Continues at dot 2, since neither the dot out of turn nor the failed check has undone the
    // first join.
    for (int k = 2; k < 10; ++k) ASSERT_TRUE(Done(Finger().Click(*dot(k))));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set06, EitherTwoServesInEitherPlaceThatAsksForTwo) {
    Pinwheel::Base* screen = Open(6, "game7");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.FillSlots()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // The two 2s (btn0 and btn1) change places.
    Clip* twoA = screen->ClipByName("btn0");
    Clip* twoB = screen->ClipByName("btn1");
    // Both points are read while the pieces lie in their places; once one has been dragged away
    // its place could no longer be taken from it.
    const Point a = Pointer::StagePoint(*twoA), b = Pointer::StagePoint(*twoB);
    // One piece is parked outside first, so that its place is empty when the other arrives.
    ASSERT_TRUE(Done(Finger().DragTo(*twoA, {640, 560})));
    ASSERT_TRUE(Done(Finger().DragTo(*twoB, a)));
    ASSERT_TRUE(Done(Finger().DragTo(*twoA, b)));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set06, TheSeedGrowsFromItsButtonsAndRestartPlantsItAgain) {
    Pinwheel::Base* screen = Open(6, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* pot = screen->ClipByName("mc");
    ASSERT_NE(pot, nullptr);
    // The two buttons lead to frames 2 and 3, so the clip needs at least three.
    ASSERT_GE(pot->TotalFrames(), 3);
    EXPECT_EQ(pot->CurrentFrame(), 1);
    // The later button is tapped first. Going from frame 3 back to 2 shows that each button sets
    // its own frame and does not just move the plant on by one.
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnT1"))));
    EXPECT_EQ(pot->CurrentFrame(), 3);
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnT0"))));
    EXPECT_EQ(pot->CurrentFrame(), 2) << "the last button tapped wins";
    Ticks(12);
    EXPECT_EQ(pot->CurrentFrame(), 2) << "the picture stays on its frame";
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    EXPECT_EQ(pot->CurrentFrame(), 1);
}

TEST_F(Set06, TheToyBoxKeepsItsLimitsAndIgnoresTheExtraOne) {
    Pinwheel::Base* screen = Open(6, "tanmi2");
    ASSERT_NE(screen, nullptr);
    const auto& lines = DebugLines().Lines();
    // Both texts must be found in the same line, so the name of the screen in one line and the
    // count in another would not do.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("tanmi2") != std::string::npos && line.find("42 copy limits for 41") != std::string::npos;
    })) << "a debug line names the screen and the extra limit";
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    ExpectTrayPiecesFitAFinger(*panel, 41);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    const platform::Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    // Takes the given number of copies from one tray piece. It must still be shown before each
    // drag and hidden after the last, so a limit that is too low fails as surely as one that is
    // too high.
    auto copyOut = [&](const std::string& name, int times) {
        Clip* tray = panel->ClipByName(name);
        ASSERT_NE(tray, nullptr);
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(tray->IsShown()) << name << " is used up after " << i;
            const std::optional<Point> from = Pointer::PressPoint(*tray);
            ASSERT_TRUE(from);
            // Spreads the copies in rows of five, 120 apart across and 110 down. Copy 7 lands in
            // column 2 of row 1, at 320 and 200 from the corner of the board.
            ASSERT_TRUE(Done(finger.PressMoveRelease(*tray, *from, {board.x + 80 + (i % 5) * 120.0,
                                                                     board.y + 90 + (i / 5) * 110.0})));
        }
        EXPECT_FALSE(tray->Visible()) << name << " disappears when used up";
    };
    const struct {
        const char* piece;
        int copies;
    } limits[] = {{"btn10", 10}, {"btn17", 2}, {"btn40", 1}, {"btn4", 1}};
    // Copies stay on the host from one piece to the next, so the count adds up: 10, 12, 13 and 14.
    int made = 0;
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.piece);
        copyOut(limit.piece, limit.copies);
        made += limit.copies;
        EXPECT_EQ(host->NumChildren(), made);
    }
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
}

TEST_F(Set06, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(6, "game7", {"Game6", "Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set06, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(6, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
