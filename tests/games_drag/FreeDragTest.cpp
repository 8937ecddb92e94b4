// Drag_Free_NoCopy, Drag_Free_NoCopy_PinBan and Drag_Free_NoCopy_CountArea.
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_PinBan.h"

using namespace dragfixture;
using Pinwheel::Games::Drag_Free_NoCopy;
using Pinwheel::Games::Drag_Free_NoCopy_CountArea;
using Pinwheel::Games::Drag_Free_NoCopy_PinBan;
using platform::Point;

namespace {
// Builds small screens of named pieces and areas, hands one to a free-drag template through
// InitGame, and checks where simulated drags, turns and restarts leave the pieces. The clips must
// be on the screen before InitGame, because the templates are given name prefixes and counts, not
// the clips themselves. A drag ends in a release, which makes the piece current for the rotate
// button and, with areas, may snap it or put it where Check counts it. Every table row builds a
// fresh screen and template, so no position or current piece carries over to the next row.
struct FreeScreen : Screen {
    explicit FreeScreen(int pieces = 3, const std::string& prefix = "btn") {
        for (int i = 0; i < pieces; ++i) AddPiece(screen, prefix + std::to_string(i), 60.0 * i, 400);
        AddPiece(screen, "btnRotate", 1200, 600, 40, 40);
        // The parameter hides the member, so this-> is needed; Piece() builds its names from the
        // member afterwards.
        this->prefix = prefix;
    }
    // The lookup result is dereferenced at once, so i must be the index of a piece that was added.
    Clip& Piece(int i) { return *screen.ClipByName(prefix + std::to_string(i)); }
    // The button covers 1200 to 1240 by 600 to 640, so this is its middle.
    void Rotate() { Click({1220, 620}); }
    std::string prefix;
};
}  // namespace

TEST(DragFreeNoCopy, RotationStepsStayInRangeAndExact) {
    struct Case {
        double step;
        std::vector<double> turns;  // after each click
    };
    // A turn past 180 comes back as a negative angle: with step 90, 180 + 90 = 270 reads -90, and
    // with step 60, 180 + 60 = 240 reads -120. 180 itself stays positive. The last row shows that
    // a negative step turns the other way.
    const Case cases[] = {
        {90, {90, 180, -90, 0}},
        {60, {60, 120, 180, -120, -60, 0}},
        {45, {45, 90, 135, 180, -135}},
        {30, {30, 60, 90, 120, 150, 180, -150}},
        {-1, {-1, -2}},
    };
    for (const Case& c : cases) {
        FreeScreen s;
        Drag_Free_NoCopy free;
        free.InitGame(3, "btn", s.screen, {}, c.step);
        // The button acts on the piece released last, so before the first release a click turns
        // nothing.
        s.Rotate();
        EXPECT_EQ(s.Piece(1).Rotation(), 0) << "nothing released yet";
        s.DragPieceTo(s.Piece(1), {500, 100});
        EXPECT_EQ(free.CrtBtn().Get(), &s.Piece(1));
        for (double turn : c.turns) {
            s.Rotate();
            EXPECT_EQ(s.Piece(1).Rotation(), turn) << "step " << c.step;
        }
    }
}

TEST(DragFreeNoCopy, RestartResetsWhatItsOptionsAsk) {
    struct Case {
        const char* what;
        std::vector<double> scales;
        bool resetRotation;
        double scale, rotation;  // of the piece after Restart
    };
    // Each row gives the scales and the reset flag for InitGame, then the scale and rotation
    // expected after Restart. An empty scale list means that Restart leaves the scale as it finds
    // it.
    const Case cases[] = {
        {"defaults: rotation reset, scale left", {}, true, 0.5, 0},
        {"scales [1.5, 1]: the first element on both axes", {1.5, 1}, true, 1.5, 0},
        {"isResetRotation false keeps the turn", {}, false, 0.5, 90},
    };
    for (const Case& c : cases) {
        FreeScreen s;
        Drag_Free_NoCopy free;
        free.InitGame(3, "btn", s.screen, c.scales, 90, c.resetRotation);
        s.DragPieceTo(s.Piece(0), {700, 100});
        s.Rotate();
        // 0.5 differs from both the starting scale and 1.5, so the check can tell a scale left
        // alone from one that was set again.
        s.Piece(0).SetScale(0.5);
        platform::DebugCapture debug;
        free.Restart();
        EXPECT_TRUE(debug.Contains("restart Drag_Free_Copy")) << c.what;
        EXPECT_EQ(s.Piece(0).X(), 0) << c.what;
        EXPECT_EQ(s.Piece(0).Y(), 400) << c.what;
        EXPECT_EQ(s.Piece(0).ScaleX(), c.scale) << c.what;
        EXPECT_EQ(s.Piece(0).ScaleY(), c.scale) << c.what;
        EXPECT_EQ(s.Piece(0).Rotation(), c.rotation) << c.what;
        EXPECT_FALSE(free.CrtBtn()) << c.what;
        // Restart has cleared the current piece; if it had not, this click would add another 90
        // degrees.
        s.Rotate();
        EXPECT_EQ(s.Piece(0).Rotation(), c.rotation) << c.what << ": no current piece after Restart";
    }
}

TEST(DragFreeNoCopy, APressOnAChildDragsThePieceWhichIsNotRaised) {
    FreeScreen s(2, "b");
    Clip& piece = s.Piece(0);
    AddPiece(piece, "inner", 10, 10, 10, 10, Txt::No, 0xFF0000);
    Drag_Free_NoCopy free;
    free.InitGame(2, "b", s.screen);
    const int index = s.screen.ChildIndex(piece);
    // The piece stands at (0, 400) and its child covers (10, 410) to (20, 420), so the press lands
    // on the child. The pointer moves by (300, -300), which must carry the whole piece to (300,
    // 100).
    s.Drag({15, 415}, {315, 115});
    EXPECT_EQ(piece.X(), 300);
    EXPECT_EQ(piece.Y(), 100);
    EXPECT_EQ(s.screen.ChildIndex(piece), index);
}

namespace {
// A board: area0..area2 drawn directly, a nested area whose drawing sits in
// an inner clip, and the pieces below.
struct BoardScreen : FreeScreen {
    BoardScreen() : FreeScreen(3) {
        // The fractional positions, such as 403.25 for area2, show that a snap copies the area's
        // position without rounding. They are exact in binary, so comparing with EXPECT_EQ is
        // sound.
        for (int i = 0; i < 3; ++i)
            AddPiece(screen, Named("area", i), 200.0 * i + 3.25, 50.5, 100, 100, Txt::No, kSlotColour);
        Clip& nested = AddEmpty(screen, "area3", 800, 50);
        AddPiece(nested, "drawing", 0, 0, 100, 100, Txt::No, 0xDDDDDD);
        // Areas were added after the pieces; keep the pieces on top.
        for (int i = 0; i < 3; ++i) s().BringToTop(Piece(i));
    }
    Clip& s() { return screen; }
    Clip& Area(int i) { return *screen.ClipByName("area" + std::to_string(i)); }
};
}  // namespace

TEST(DragFreePinBan, ADropOntoAnAreaSnapsExactlyOntoItsPosition) {
    struct Case {
        const char* what;
        bool isClose;
        Point pointer;     // where the pointer lets go
        bool snaps;        // onto the area under the pointer
    };
    // What counts is the area under the pointer, not under the piece's own point. In the second
    // row the pointer is at (10, 60), inside area0, while the piece's point is at (-10, 40),
    // outside it. In the nested row the drawing's parent is the inner clip, not area3, so the
    // piece stays where it was let go.
    const Case cases[] = {
        {"onto area2", true, {480, 120}, true},
        {"onto area0, the piece's point outside it", true, {10, 60}, true},
        {"isClose false never snaps", false, {480, 120}, false},
        {"an area whose drawing is nested", true, {850, 100}, false},
        {"onto nothing", true, {700, 500}, false},
    };
    for (const Case& c : cases) {
        BoardScreen s;
        Drag_Free_NoCopy_PinBan board;
        board.InitGame(3, "btn", 3, s.screen, {}, 60, c.isClose);
        Clip& piece = s.Piece(0);
        s.Drag({20, 420}, c.pointer);
        // The press is 20 in from the piece's corner on both axes and the drag keeps that offset:
        // a pointer at (480, 120) leaves an unsnapped piece at (460, 100).
        const Point released{c.pointer.x - 20, c.pointer.y - 20};
        // The drop target is the drawing that was hit, so the area is its parent. It is null when
        // the pointer is over nothing.
        const platform::DisplayObject* drop = s.stage.DropTarget();
        const Clip* area = drop ? drop->Parent() : nullptr;
        if (c.snaps) {
            ASSERT_TRUE(area) << c.what;
            EXPECT_EQ(piece.X(), area->X()) << c.what;
            EXPECT_EQ(piece.Y(), area->Y()) << c.what;
        } else {
            EXPECT_EQ(piece.X(), released.x) << c.what;
            EXPECT_EQ(piece.Y(), released.y) << c.what;
        }
    }
}

TEST(DragFreePinBan, ADropOntoAnotherPieceDoesNotSnapAndRestartResetsEverything) {
    BoardScreen s;
    Drag_Free_NoCopy_PinBan board;
    board.InitGame(3, "btn", 3, s.screen, {2, 1}, 60);
    // The scale is applied by InitGame already, not just by Restart.
    EXPECT_EQ(s.Piece(0).ScaleX(), 2);
    s.Piece(1).SetPosition({600, 300});
    s.screen.BringToTop(s.Piece(0));  // so that the release is noticed on it
    s.Drag({20, 420}, {610, 310});    // the drop target is btn1's drawing
    // 610 - 20 = 590: the target's parent is btn1, which is no area, so the piece does not jump to
    // 600.
    EXPECT_EQ(s.Piece(0).X(), 590);
    for (int i = 0; i < 3; ++i) s.Rotate();
    EXPECT_EQ(s.Piece(0).Rotation(), 180);
    s.Rotate();
    EXPECT_EQ(s.Piece(0).Rotation(), -120);
    // Moved away from 2 so that the check below proves Restart sets the scale again.
    s.Piece(0).SetScale(1);
    board.Restart();
    EXPECT_EQ(s.Piece(0).Rotation(), 0);
    EXPECT_EQ(s.Piece(0).ScaleX(), 2);
    EXPECT_EQ(s.Piece(0).X(), 0);
    // btn1 was moved by SetPosition and never dragged, yet it goes back as well.
    EXPECT_EQ(s.Piece(1).X(), 60);
    EXPECT_FALSE(board.CrtBtn());
}

namespace {
// Two 200 x 200 areas side by side and a round one; pieces 20 x 20.
struct CountScreen : Screen {
    CountScreen() {
        AddPiece(screen, "area0", 0, 0, 200, 200, Txt::No, kSlotColour);
        AddPiece(screen, "area1", 300, 0, 200, 200, Txt::No, kSlotColour);
        Clip& round = AddEmpty(screen, "area2", 600, 0);
        auto circle = platform::Make<platform::Shape>();
        circle->BeginFill(0x00FF00);
        // The circle fills the middle of a 200 x 200 box and leaves the corners empty, so a piece
        // can be inside the rectangle but off the drawing.
        circle->DrawCircle(100, 100, 100);
        round.AddChild(std::move(circle));
        for (int i = 0; i < 5; ++i) AddPiece(screen, Named("mc", i), 40.0 * i, 500, 20, 20);
    }
    Clip& Piece(int i) { return *screen.ClipByName("mc" + std::to_string(i)); }
};
}  // namespace

TEST(DragFreeCountArea, OnlyEachPiecesPointCountsInsideTheAreasRectangle) {
    CountScreen s;
    Drag_Free_NoCopy_CountArea count;
    // The key holds the number of pieces wanted per area: two in area0 and one in each of the
    // others.
    count.InitGame("mc", "area", 5, 3, {2, 1, 1}, s.screen);
    s.DragPieceTo(s.Piece(0), {10, 10}, 20, 20);
    s.DragPieceTo(s.Piece(1), {190, 190}, 20, 20);    // outline leaves area0, point inside
    // The piece reaches from x 290 to 310 and crosses area1's left edge at 300, but its point lies
    // in the gap between the areas and is counted nowhere.
    s.DragPieceTo(s.Piece(2), {290, 10}, 20, 20);     // outline overlaps area1, point outside
    s.DragPieceTo(s.Piece(3), {310, 10}, 20, 20);
    s.DragPieceTo(s.Piece(4), {605, 5}, 20, 20);      // inside area2's rectangle, outside its circle
    platform::DebugCapture debug;
    EXPECT_TRUE(count.Check());
    EXPECT_TRUE(debug.Contains("counts [2, 1, 1], key [2, 1, 1]"));
    count.Restart();
    // Back in their row at y 500 the pieces are below every area, so the counts are all zero and
    // miss the key.
    EXPECT_FALSE(count.Check()) << "pieces that were never moved count where they stand";
}

TEST(DragFreeCountArea, KeysAndAreaCountsAtTheEdges) {
    struct Case {
        const char* what;
        int areaCount;
        std::vector<int> key;
        bool expected;
    };
    // No piece is dragged in these rows, so each area counts zero and the result depends on the
    // key's length and entries alone.
    const Case cases[] = {
        {"no areas: nothing to count", 0, {}, true},
        {"empty areas match zeros", 2, {0, 0}, true},
        {"a key shorter than the areas fails", 2, {0}, false},
        {"entries beyond the areas are not read", 1, {0, 5}, true},
    };
    for (const Case& c : cases) {
        CountScreen s;
        Drag_Free_NoCopy_CountArea count;
        count.InitGame("mc", "area", 5, c.areaCount, c.key, s.screen);
        EXPECT_EQ(count.Check(), c.expected) << c.what;
    }
}

TEST(DragFreeCountArea, OverlappingAreasCountAPieceTwiceAndIsSetTopRaises) {
    CountScreen s;
    AddPiece(s.screen, "area3", 100, 100, 200, 200, Txt::No, kSlotColour);
    // area3 was added after the pieces and would lie above them. Raising them in index order
    // leaves mc4 on top, so mc0 has to be raised by the drag itself to pass the index check.
    for (int i = 0; i < 5; ++i) s.screen.BringToTop(s.Piece(i));
    Drag_Free_NoCopy_CountArea count;
    count.InitGame("mc", "area", 5, 4, {1, 0, 0, 1}, s.screen, true);
    // (150, 150) lies in area0 (0 to 200) and in area3 (100 to 300), so one piece gives the counts
    // 1, 0, 0, 1.
    s.DragPieceTo(s.Piece(0), {150, 150}, 20, 20);
    EXPECT_EQ(s.screen.ChildIndex(s.Piece(0)), s.screen.NumChildren() - 1);
    EXPECT_TRUE(count.Check());
    s.Piece(0).SetRotation(30);
    count.Restart();
    EXPECT_EQ(s.Piece(0).Rotation(), 30) << "CountArea resets positions only";
    EXPECT_EQ(s.Piece(0).X(), 0);
}
