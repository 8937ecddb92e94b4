// Content set 14 on the generated assets: the shared suites over its eight
// screens, and beyond them: Bear tells the story, each shape button shows
// its hole and says so (and Restart is silent), the shapes of baobao fit
// only their own outlines, the free shapes turn and go back, and the two
// building screens give their copies as their limits say.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;
using platform::Rect;
using platform::Transform;

// Each row ends with a flag that is true for the screens that judge an answer, here game1, game3
// and baobao. A screen that gains or loses its judging needs this flag changed, since the second
// suite below takes its cases from it.
const std::vector<ScreenCase> set14 = {
    {14, "qingjing", "Qingjing", "Qingjing", false}, {14, "tanmi1", "TanMi1", "TanMi", false},
    {14, "tanmi2", "TanMi2", "", false},             {14, "game1", "Game1", "Game", true},
    {14, "game2", "Game2", "", false},               {14, "game3", "Game3", "", true},
    {14, "game4", "Game4", "", false},               {14, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set14, EveryScreen, ::testing::ValuesIn(set14), CaseName);
// Checked keeps the judging rows of the table, so these cases run in addition to the EveryScreen
// ones for the same screens.
INSTANTIATE_TEST_SUITE_P(Set14, CheckedScreen, ::testing::ValuesIn(Checked(set14)), CaseName);

// Every tray piece spans at least 56 px, enough for a small finger.
void ExpectFingerSized(const Clip& tray) {
    for (int i = 0; i < tray.NumChildren(); ++i) {
        const platform::DisplayObject* piece = tray.ChildAt(i);
        // rfind with start position 0 can match at the very beginning only, so this is a prefix
        // test: children not named btn... are skipped.
        if (piece->Name().rfind("btn", 0) != 0) continue;
        const Rect box = piece->Bounds(nullptr);
        // The longer side counts, so a thin bar of 20 by 60 passes while a square of 50 by 50
        // fails.
        EXPECT_GE(std::max(box.width, box.height), 56) << piece->Name();
    }
}

// CopyOut returns a bool instead of asserting, because the tests need both answers: true while
// copies remain, false once the piece is used up.
class Set14 : public LessonPlayThrough<14> {
protected:
    // Presses the tray piece and lets go at `to`; false when the piece is
    // used up (hidden) or the copy did not follow.
    bool CopyOut(Clip& tray, Point to) {
        const std::optional<Point> from = Pointer::PressPoint(tray);
        // A hidden piece, or one with no point to press, is turned away here before the pointer
        // does anything, so a refused call leaves the screen as it was.
        if (!tray.IsShown() || !from) return false;
        return Finger().PressMoveRelease(tray, *from, to).Ok();
    }
    // The copies in host with a rotation other than 0.
    static std::vector<double> Turns(const Clip& host) {
        // Gathers the angles in child order. Comparing the result with a one-element list
        // therefore proves two things at once: the angle, and that no other copy turned.
        std::vector<double> turns;
        for (int i = 0; i < host.NumChildren(); ++i)
            if (host.ChildAt(i)->Rotation() != 0) turns.push_back(host.ChildAt(i)->Rotation());
        return turns;
    }
};

TEST_F(Set14, TappingBearTellsTheStoryInPlaceOfTheIntro) {
    Pinwheel::Base* screen = Open(14, "qingjing");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnIntro"))));
    // Clears the record after the intro has been started, so that Started() below lists what the
    // press on btn starts and nothing earlier.
    ClearSounds();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn"))));
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("Qingjing_Sd1")});
    EXPECT_FALSE(IsPlaying(Sound("Qingjing_Intro"))) << "one sound at a time";
    EXPECT_TRUE(IsPlaying(Sound("Qingjing_Sd1")));
    ExpectEveryFileFound();
}

TEST_F(Set14, EachShapeButtonShowsItsHoleAndSaysSoAndRestartIsSilent) {
    Pinwheel::Base* screen = Open(14, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* board = screen->ClipByName("mc");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->CurrentFrame(), 1);
    // The order jumps back and forth, so a board that merely stepped on one frame per tap would
    // fail. Button k shows frame k + 2, as frame 1 is the board without a choice: btn2 gives frame
    // 4 and TanMi1_Sd3. The last button is btn1, hence the check for TanMi1_Sd2 after Restart.
    for (int k : {2, 0, 3, 1}) {
        SCOPED_TRACE("btn" + std::to_string(k));
        ClearSounds();
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(k)))));
        EXPECT_EQ(board->CurrentFrame(), k + 2);
        EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd" + std::to_string(k + 1))});
    }
    ExpectEveryFileFound();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    EXPECT_EQ(board->CurrentFrame(), 1);
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
    // Goes through the logged plays as well, so a sound started by the Restart press itself would
    // also be caught.
    for (const auto& entry : Audio().Log()) {
        if (entry.action != "play") continue;
        EXPECT_FALSE(IsPlaying(entry.path)) << entry.path << " still plays after Restart";
    }
}

// Baobao's fitting drag: where a piece lands decides its place, size and turn.
TEST_F(Set14, AShapeFitsOnlyItsOwnOutlineAndGetsItsSizeBackOnEmptyGround) {
    Pinwheel::Base* screen = Open(14, "baobao");
    ASSERT_NE(screen, nullptr);
    Clip* piece = screen->ClipByName("btn2");
    Clip* own = screen->ClipByName("area2");
    Clip* other = screen->ClipByName("area4");
    ASSERT_TRUE(piece && own && other);
    const Transform start = piece->GetTransform();
    // If size or turn were equal to the outline's from the start, the checks below would pass even
    // when the drop changed nothing.
    ASSERT_NE(start.scaleX, own->ScaleX()) << "the piece must start smaller than its place";
    ASSERT_NE(start.rotation, own->Rotation()) << "the piece must start turned";

    // Onto another outline: it stays where it was dropped, as it was.
    const Point onOther{other->X() + 10, other->Y() - 8};
    ASSERT_TRUE(Done(Finger().DragTo(*piece, onOther)));
    EXPECT_NEAR(piece->X(), onOther.x, 1e-6);
    EXPECT_NEAR(piece->Y(), onOther.y, 1e-6);
    EXPECT_EQ(piece->ScaleX(), start.scaleX);
    EXPECT_EQ(piece->Rotation(), start.rotation);

    // Inside its own outline's box, off its centre: exactly onto it.
    const Rect box = own->Bounds(nullptr);
    // With a box 100 wide starting at x 200 this drops at 280, 30 right of the middle. Only a snap
    // that takes over position, size and turn together can make the transforms equal.
    ASSERT_TRUE(Done(Finger().DragTo(*piece, {box.x + box.width * 0.8, box.y + box.height * 0.25})));
    EXPECT_EQ(piece->GetTransform(), own->GetTransform());

    // Onto empty ground: its first size and turn, where it lies.
    const Point ground{640, 560};
    ASSERT_TRUE(Done(Finger().DragTo(*piece, ground)));
    // Size and turn must come from the start, but the position from the piece itself, since it
    // stays where it was dropped.
    Transform expected = start;
    expected.x = piece->X();
    expected.y = piece->Y();
    EXPECT_EQ(piece->GetTransform(), expected);
    EXPECT_NEAR(piece->X(), ground.x, 1e-6);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    // Restart puts every piece back as it was.
    std::vector<Transform> first;
    for (int i = 0; i < 7; ++i) first.push_back(screen->ClipByName("btn" + std::to_string(i))->GetTransform());
    // The list was taken after btn2 had been dragged about, so its entry is replaced by the
    // transform saved at the start. The other six have not moved yet.
    first[2] = start;
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.FillSlots()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(screen->ClipByName("btn" + std::to_string(i))->GetTransform(), first[i]) << i;
}

TEST_F(Set14, TheFreeShapesTurnBy30AndRestartPutsThemBackStraight) {
    Pinwheel::Base* screen = Open(14, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* square = screen->ClipByName("btn0");
    Clip* roof = screen->ClipByName("btn1");
    ASSERT_TRUE(square && roof);
    const Point squareStart = Pointer::StagePoint(*square);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_EQ(square->Rotation(), 0) << "no shape has been moved yet";

    // The order of the two drags matters: the roof is released last, so the three presses turn it
    // by 3 x 30 = 90 and leave the square alone.
    ASSERT_TRUE(Done(Finger().DragTo(*square, {600, 400})));
    ASSERT_TRUE(Done(Finger().DragTo(*roof, {600, 280})));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_EQ(roof->Rotation(), 90) << "the shape released last turns";
    EXPECT_EQ(square->Rotation(), 0);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(roof->Rotation(), 0);
    EXPECT_EQ(Pointer::StagePoint(*square), squareStart);
    // A roof still remembered as current would now read 30.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_EQ(roof->Rotation(), 0) << "after Restart no shape is the current one";
}

TEST_F(Set14, EachShapeAtTheSideGivesFourCopiesAtItsOwnSize) {
    Pinwheel::Base* screen = Open(14, "game4");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* circle = screen->ClipByName("btn2");
    ASSERT_TRUE(host && circle);
    ExpectFingerSized(*screen);
    // The copies land at x 400, 530, 660 and 790, apart from one another.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(CopyOut(*circle, {400.0 + i * 130, 300})) << "copy " << i + 1;
    EXPECT_FALSE(circle->Visible()) << "four copies at most";
    EXPECT_FALSE(CopyOut(*circle, {400, 500}));
    ASSERT_EQ(host->NumChildren(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 1);

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_EQ(Turns(*host), std::vector<double>{30});
    // Keeps the pointer, because the drag moves this copy from index 0 to the last index.
    platform::DisplayObject* bottom = host->ChildAt(0);
    ASSERT_TRUE(Done(Finger().DragTo(*bottom, {700, 480})));
    EXPECT_EQ(host->ChildAt(host->NumChildren() - 1), bottom) << "a pressed copy comes to the top";

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_TRUE(circle->Visible());
    // Restart gives back the used-up copies too, not just the sight of the piece.
    EXPECT_TRUE(CopyOut(*circle, {400, 300}));
}

TEST_F(Set14, TheShapeBoxGivesItsCopiesAsItsLimitsSayAndLeavesThemInTheirOrder) {
    Pinwheel::Base* screen = Open(14, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    // The box has to be opened first, as CopyOut refuses a tray piece that is not shown.
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    ExpectFingerSized(*panel);
    const Rect board = screen->ClipByName("board")->Bounds(nullptr);
    int made = 0;
    auto next = [&] {
        // Lays the copies out in rows of seven: number 9, counted from 0, goes to column 2 of row
        // 1, which is 340 right and 210 down from the board's corner.
        const Point to{board.x + 90 + (made % 7) * 125, board.y + 90 + (made / 7) * 120};
        ++made;
        return to;
    };
    // Indexed by button number: btn6 and btn12 give two copies, btn7 four, the others one. The sum
    // is the 18 expected in host below, so the two must change together.
    const int limits[] = {1, 1, 1, 1, 1, 1, 2, 4, 1, 1, 1, 1, 2};
    for (int piece = 0; piece < 13; ++piece) {
        SCOPED_TRACE("btn" + std::to_string(piece));
        Clip* tray = panel->ClipByName("btn" + std::to_string(piece));
        ASSERT_NE(tray, nullptr);
        for (int copy = 0; copy < limits[piece]; ++copy) EXPECT_TRUE(CopyOut(*tray, next())) << "copy " << copy + 1;
        EXPECT_FALSE(tray->Visible()) << "used up";
    }
    ASSERT_EQ(host->NumChildren(), 18);
    for (int i = 0; i < host->NumChildren(); ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);

    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // Only the copy released last has turned; the other 17 are still at 0 and so missing from the
    // list.
    EXPECT_EQ(Turns(*host), std::vector<double>{30}) << "two turns of 15 degrees";
    platform::DisplayObject* bottom = host->ChildAt(0);
    ASSERT_TRUE(Done(Finger().DragTo(*bottom, {board.x + 400, board.y + 380})));
    EXPECT_EQ(host->ChildAt(0), bottom) << "a pressed copy keeps its place in the pile";
}

TEST_F(Set14, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    // The expected names are those of the screens, nearest first, while the starting point is
    // given by its activity name.
    ExpectPrevChain(14, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set14, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(14, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
