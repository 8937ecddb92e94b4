// Drag_Fill, Drag_Fill2 and Drag_FillAdvanced: snapping onto slots, the
// release handlers, and the position checks.
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "Pinwheel/Games/Drag_Fill.h"
#include "Pinwheel/Games/Drag_Fill2.h"
#include "Pinwheel/Games/Drag_FillAdvanced.h"

using namespace dragfixture;
using Pinwheel::Games::Drag_Fill;
using Pinwheel::Games::Drag_Fill2;
using Pinwheel::Games::Drag_FillAdvanced;
using platform::Point;

namespace {
// Four pieces in a row at the bottom, four 100 x 100 slots above; slots 1
// and 2 overlap between x 250 and 300.
struct FillScreen : Screen {
    FillScreen(int pieces = 4) {
        const double slotX[] = {0, 200, 250, 500};
        for (int i = 0; i < 4; ++i) AddPiece(screen, "mc" + std::to_string(i), slotX[i], 0, 100, 100, Txt::No, 0xEEEEEE);
        for (int i = 0; i < pieces; ++i) AddPiece(screen, "btn" + std::to_string(i), 60.0 * i, 400);
    }
    Clip& Piece(int i) { return *screen.ClipByName("btn" + std::to_string(i)); }
    Clip& Slot(int i) { return *screen.ClipByName("mc" + std::to_string(i)); }
    Point At(const Clip& c) const { return {c.X(), c.Y()}; }
};
}  // namespace

TEST(DragFill, ReleasedPointInsideASlotSnapsExactlyOntoTheFirstSlotInIndexOrder) {
    struct Case {
        const char* what;
        Point release;   // where the piece's point is let go
        Point expected;  // where it ends
    };
    const Case cases[] = {
        {"inside slot 0", {37.5, 61.25}, {0, 0}},
        {"on slot 0's edge", {100, 100}, {0, 0}},
        {"where slots 1 and 2 overlap: the lower index", {275, 50}, {200, 0}},
        {"only in slot 2", {320, 10}, {250, 0}},
        {"beside every slot: stays where released", {420, 50}, {420, 50}},
    };
    for (const Case& c : cases) {
        FillScreen s;
        Drag_Fill fill;
        fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
        s.DragPieceTo(s.Piece(0), c.release);
        EXPECT_EQ(s.At(s.Piece(0)), c.expected) << c.what;
    }
}

TEST(DragFill, PiecesAreNotRaisedAndRestartPutsThemBack) {
    FillScreen s;
    Drag_Fill fill;
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
    const int index = s.screen.ChildIndex(s.Piece(0));
    s.DragPieceTo(s.Piece(0), {10, 10});
    s.DragPieceTo(s.Piece(1), {520, 10});
    EXPECT_EQ(s.screen.ChildIndex(s.Piece(0)), index);
    EXPECT_EQ(s.At(s.Piece(1)), (Point{500, 0}));
    fill.Restart();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.At(s.Piece(i)), (Point{60.0 * i, 400})) << i;
}

// The pointer is let go over a clip above the dragged piece: the release is
// noticed there, not on the piece, so the drag goes on.
TEST(DragFill, MissedReleaseKeepsTheDragUntilAReleaseIsNoticedOnThePiece) {
    FillScreen s;
    Drag_Fill fill;
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
    AddPiece(s.screen, "cover", 600, 300, 100, 100, Txt::No, 0x000000);  // above every piece
    Clip& piece = s.Piece(0);
    s.Drag({20, 420}, {650, 350});
    EXPECT_EQ(s.At(piece), (Point{630, 330}));
    s.stage.PointerMove({120, 120});
    EXPECT_EQ(s.At(piece), (Point{100, 100})) << "still following the pointer";
    // A second press on the piece adds a second one-shot handler; both run on
    // the next release, each stopping the drag, with one result.
    s.stage.PointerMove({30, 30});
    s.stage.PointerDown({30, 30});
    s.stage.PointerUp({30, 30});
    EXPECT_EQ(s.At(piece), (Point{0, 0})) << "snapped onto slot 0";
    s.stage.PointerMove({300, 300});
    EXPECT_EQ(s.At(piece), (Point{0, 0})) << "the drag has ended";
    // Both handlers are gone: a release on the piece with no press before it changes nothing.
    piece.SetPosition({30, 20});
    s.stage.PointerMove({50, 40});
    s.stage.PointerUp({50, 40});
    EXPECT_EQ(s.At(piece), (Point{30, 20}));
}

TEST(DragFill, CheckComparesPositionsExactlyAndSkipsNegativeEntries) {
    FillScreen s;
    Drag_Fill fill;
    fill.Init("btn", "mc", {-1, -1, 0, 1}, s.screen);
    EXPECT_FALSE(fill.Check()) << "pieces at their start";
    s.DragPieceTo(s.Piece(0), {260, 10});   // only slot 2 holds this point
    s.DragPieceTo(s.Piece(1), {510, 10});
    EXPECT_TRUE(fill.Check()) << "btn2 and btn3 may lie anywhere";
    EXPECT_FALSE(fill.Check({0, 1, 2, 3}));
    s.Piece(1).SetX(500.001);
    EXPECT_FALSE(fill.Check()) << "near is not on";
    EXPECT_TRUE(fill.Check({-1, -1, 0})) << "no, wait";
}
