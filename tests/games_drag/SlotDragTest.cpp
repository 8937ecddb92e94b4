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
    // There are four slots whatever the number of pieces, so a test can ask for fewer pieces and
    // leave a name such as btn3 without a clip. The slots are added first, which puts the pieces
    // above them.
    FillScreen(int pieces = 4) {
        const double slotX[] = {0, 200, 250, 500};
        for (int i = 0; i < 4; ++i) AddPiece(screen, Named("mc", i), slotX[i], 0, 100, 100, Txt::No, kSlotColour);
        for (int i = 0; i < pieces; ++i) AddPiece(screen, Named("btn", i), 60.0 * i, 400);
    }
    Clip& Piece(int i) { return *screen.ClipByName("btn" + std::to_string(i)); }
    Clip& Slot(int i) { return *screen.ClipByName("mc" + std::to_string(i)); }
    Point At(const Clip& c) const { return {c.X(), c.Y()}; }
    // A point that lies in slot i's rectangle only.
    static Point Into(int i) {
        // Slot 1 covers x 200 to 300 and slot 2 covers 250 to 350, so 210 is left of the overlap
        // and 310 is right of it. The index must be 0 to 3.
        const Point points[] = {{10, 10}, {210, 10}, {310, 10}, {510, 10}};
        return points[i];
    }
};
}  // namespace

TEST(DragFill, ReleasedPointInsideASlotSnapsExactlyOntoTheFirstSlotInIndexOrder) {
    struct Case {
        const char* what;
        Point release;   // where the piece's point is let go
        Point expected;  // where it ends
    };
    // Edges count as inside, and in the overlap at x 275 slot 1 wins over slot 2. In the last row
    // x 420 falls in the gap between 350 and 500.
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
        // The key does not steer snapping: btn0 may snap onto slots 1 and 2 although the key wants
        // other pieces there.
        fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
        s.DragPieceTo(s.Piece(0), c.release);
        EXPECT_EQ(s.At(s.Piece(0)), c.expected) << c.what;
    }
}

TEST(DragFill, PiecesAreNotRaisedAndRestartPutsThemBack) {
    FillScreen s;
    Drag_Fill fill;
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
    // Taken before the drags, so that a piece raised by one would show up as a changed index.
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
    // The pointer holds the piece 20 in from its corner, so (650, 350) puts the piece at (630,
    // 330).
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
    // The pointer is now over the piece, and the piece's point (30, 20) lies inside slot 0. A
    // handler left over from the drag would therefore snap it to (0, 0).
    s.stage.PointerMove({50, 40});
    s.stage.PointerUp({50, 40});
    EXPECT_EQ(s.At(piece), (Point{30, 20}));
}

TEST(DragFill, CheckComparesPositionsExactlyAndSkipsNegativeEntries) {
    FillScreen s;
    Drag_Fill fill;
    // The key is indexed by slot and its values are piece indexes; a negative value asks nothing
    // of that slot. Here slot 2 wants btn0 and slot 3 wants btn1.
    fill.Init("btn", "mc", {-1, -1, 0, 1}, s.screen);
    EXPECT_FALSE(fill.Check()) << "pieces at their start";
    s.DragPieceTo(s.Piece(0), FillScreen::Into(2));
    s.DragPieceTo(s.Piece(1), FillScreen::Into(3));
    EXPECT_TRUE(fill.Check()) << "btn2 and btn3 may lie anywhere";
    // A key passed to Check takes the place of the one from Init for this call. It wants btn0 on
    // slot 0, but btn0 lies on slot 2 at x 250.
    EXPECT_FALSE(fill.Check({0, 1, 2, 3}));
    s.Piece(1).SetX(500.001);
    EXPECT_FALSE(fill.Check()) << "near is not on";
}

TEST(DragFill, KeysThatDoNotFitTheSlotsFailTheCheckWithADebugLine) {
    struct Case {
        const char* what;
        std::vector<int> key;
        bool expected;
        const char* line;  // a fragment of the debug line, or ""
    };
    // The fit is judged by the number of slots, here four: entries past the fourth are ignored, a
    // shorter key fails at the first slot without an entry, and 7 fails because the pieces end at
    // 3.
    const Case cases[] = {
        {"the right key", {0, 1, 2, 3}, true, ""},
        {"longer than the slots: the rest is not read", {0, 1, 2, 3, 9, 9}, true, ""},
        {"shorter than the slots", {0, 1, 2}, false, "no entry for slot mc3"},
        {"empty", {}, false, "no entry for slot mc0"},
        {"names a piece that does not exist", {0, 1, 2, 7}, false, "no such piece"},
    };
    FillScreen s;
    Drag_Fill fill;
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
    // The pieces are placed once for all rows, so the key is the one thing that differs between
    // them.
    for (int i = 0; i < 4; ++i) s.DragPieceTo(s.Piece(i), FillScreen::Into(i));
    for (const Case& c : cases) {
        // A new capture for each row keeps a line from an earlier row from satisfying this one.
        platform::DebugCapture debug;
        EXPECT_EQ(fill.Check(c.key), c.expected) << c.what;
        if (*c.line) {
            EXPECT_TRUE(debug.Contains(c.line)) << c.what;
        }
    }
}

TEST(DragFill, AMissingPieceIsReportedAndNeverLiesOnASlot) {
    FillScreen s(3);  // btn3 is missing from the screen
    // Started before Init, because the missing clip is reported while Init looks the pieces up.
    platform::DebugCapture debug;
    Drag_Fill fill;
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen);
    EXPECT_TRUE(debug.Contains("Drag_Fill: clip \"screen\" has no child \"btn3\""));
    // The missing piece keeps an empty entry, so the indexes in a key still match the names.
    ASSERT_EQ(fill.Btns().size(), 4u);
    EXPECT_FALSE(fill.Btns()[3]);
    for (int i = 0; i < 3; ++i) s.DragPieceTo(s.Piece(i), FillScreen::Into(i));
    EXPECT_FALSE(fill.Check());
    // With slot 3 skipped, the other three pieces are enough.
    EXPECT_TRUE(fill.Check({0, 1, 2, -1}));
    fill.Restart();
    EXPECT_EQ(s.At(s.Piece(2)), (Point{120, 400}));
}

TEST(DragFill2, BtnCountGivesThePiecesAndTheKeyTheSlots) {
    FillScreen s;
    Drag_Fill2 fill;
    // Four key entries give four slots, while the last argument limits the pieces to btn0 and
    // btn1.
    fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen, 2);
    EXPECT_EQ(fill.Btns().size(), 2u);
    EXPECT_EQ(fill.Areas().size(), 4u);
    // This puts btn2 under the press at (20, 20). Were it dragged, it would end near (280, 280),
    // below every slot, and no snap back to slot 0 could hide the move.
    s.Piece(2).SetPosition({0, 0});  // not a piece of the template
    s.Press({20, 20});
    s.stage.PointerMove({300, 300});
    s.stage.PointerUp({300, 300});
    EXPECT_EQ(s.At(s.Piece(2)), (Point{0, 0})) << "btn2 is not dragged";
}

TEST(DragFill2, Check2AcceptsAnyPieceOfASlotsListAndSkipsEmptyLists) {
    struct Case {
        const char* what;
        int slotOfBtn0, slotOfBtn1;  // -1: left at the start
        bool expected;
    };
    // Slots 1 and 3 each accept btn0 or btn1, and slots 0 and 2 have empty lists. In the fourth
    // row btn0 lies on slot 0, so slot 1 has no piece and the check fails.
    const Case cases[] = {
        {"one piece in each asked slot", 1, 3, true},
        {"swapped", 3, 1, true},
        {"both asked slots need a piece", 1, -1, false},
        {"a free slot does not count", 0, 3, false},
        {"nothing placed", -1, -1, false},
    };
    for (const Case& c : cases) {
        FillScreen s;
        Drag_Fill2 fill;
        fill.Init("btn", "mc", {0, 1, 2, 3}, s.screen, 2);
        if (c.slotOfBtn0 >= 0) s.DragPieceTo(s.Piece(0), FillScreen::Into(c.slotOfBtn0));
        if (c.slotOfBtn1 >= 0) s.DragPieceTo(s.Piece(1), FillScreen::Into(c.slotOfBtn1));
        EXPECT_EQ(fill.Check2({{}, {0, 1}, {}, {0, 1}}), c.expected) << c.what;
    }
}

TEST(DragFill2, AKeyOfListsGivenToInitServesCheck2AndCheck) {
    FillScreen s(3);
    Drag_Fill2 fill;
    // The outer list has one list per slot, so its length gives the four areas even though two of
    // them ask for nothing.
    fill.Init("btn", "mc", {{0}, {1}, {}, {}}, s.screen, 3);
    EXPECT_EQ(fill.Areas().size(), 4u);
    EXPECT_FALSE(fill.Check2());
    s.DragPieceTo(s.Piece(0), FillScreen::Into(0));
    s.DragPieceTo(s.Piece(1), FillScreen::Into(1));
    EXPECT_TRUE(fill.Check2());
    EXPECT_TRUE(fill.Check());
    // Slot 0 now wants btn1, but btn0 lies there.
    EXPECT_FALSE(fill.Check2({{1}, {0}, {}, {}}));
    EXPECT_FALSE(fill.Check2({{0}, {1}, {}})) << "a slot without a list fails";
    EXPECT_FALSE(fill.Check2({{0}, {1}, {}, {7}})) << "a list naming no piece fails";
}

TEST(DragFillAdvanced, WithIsMatrixASnapTakesTheSlotsTransformAndAMissTakesBackItsOwn) {
    FillScreen s;
    Clip& slot = s.Slot(3);
    slot.SetRotation(45);
    slot.SetScale(1.5);
    Clip& piece = s.Piece(0);
    // The piece's own turn and scale are set before Init, so that they are the state a miss and
    // Restart must bring back.
    piece.SetRotation(-30);
    piece.SetScaleX(0.5);
    Drag_FillAdvanced fill;
    fill.Init("btn", "mc", {3, 1, 2, 0}, s.screen, true);
    const platform::Transform start = piece.GetTransform();

    s.DragPieceTo(piece, {505, 30});  // inside slot 3's (turned) rectangle
    // The whole transform is compared: position, rotation and scale all come from the slot.
    EXPECT_EQ(piece.GetTransform(), slot.GetTransform());
    EXPECT_EQ(piece.Rotation(), 45);
    EXPECT_TRUE(fill.Check({-1, -1, -1, 0})) << "btn0 lies on slot 3";

    // Dragged by its middle again and let go beside every slot.
    const Point middle = piece.LocalToStage({10, 20});
    // The grab point goes through LocalToStage because the piece now has the slot's turn of 45 and
    // scale of 1.5, so a plain offset from its corner could miss it.
    s.Drag(middle, {middle.x + 400, middle.y + 300});
    const Point released{piece.X(), piece.Y()};
    EXPECT_EQ(piece.Rotation(), -30);
    EXPECT_EQ(piece.ScaleX(), 0.5);
    // Taking back its own turn and scale must not shift the piece: its position moves by exactly
    // the pointer's move, from 500 to 900.
    EXPECT_EQ(released.x, slot.X() + 400);
    EXPECT_EQ(released.y, slot.Y() + 300);

    fill.Restart();
    EXPECT_EQ(piece.GetTransform(), start);
}

TEST(DragFillAdvanced, WithoutIsMatrixOnlyThePositionChanges) {
    FillScreen s;
    s.Slot(1).SetRotation(90);
    Clip& piece = s.Piece(0);
    piece.SetRotation(10);
    Drag_FillAdvanced fill;
    fill.Init("btn", "mc", {1, 0, 2, 3}, s.screen);
    s.DragPieceTo(piece, {150, 5});  // slot 1, turned, now covers x 100 to 200
    // The snap goes to the slot's position, x 200, not to the left edge of the area it covers once
    // turned, x 100.
    EXPECT_EQ(piece.X(), s.Slot(1).X());
    EXPECT_EQ(piece.Rotation(), 10);
    EXPECT_TRUE(fill.Check({-1, 0, -1, -1})) << "btn0 lies on slot 1";
    fill.Restart();
    EXPECT_EQ(piece.X(), 0);
    EXPECT_EQ(piece.Rotation(), 10);
}
