// Drag_Classify and Drag_ClassifyV2: sorting pieces into areas, raising,
// snapping with isAutoPos, turning, and the two hit tests of Check.
#include <gtest/gtest.h>

#include <memory>

#include "DragFixture.h"
#include "Pinwheel/Games/Drag_Classify.h"
#include "Pinwheel/Games/Drag_ClassifyV2.h"

using namespace dragfixture;
using Pinwheel::Games::Drag_Classify;
using Pinwheel::Games::Drag_ClassifyV2;
using platform::Point;

namespace {
// Three 200 x 200 areas (area1 overlaps area0 from x 150 to 200), six
// pieces in a row below, a rotate button at the right.
struct SortScreen : Screen {
    SortScreen() {
        const double areaX[] = {0, 150, 500};
        for (int i = 0; i < 3; ++i) AddPiece(screen, Named("area", i), areaX[i], 0, 200, 200, Txt::No, kSlotColour);
        // Pieces are 40 wide and 50 apart, so a grip at a piece's middle touches no neighbour.
        // They start at y 400, below the areas, which end at y 200.
        for (int i = 0; i < 6; ++i) AddPiece(screen, Named("btn", i), 50.0 * i, 400);
        AddPiece(screen, "btnRotate", 1200, 600, 40, 40);
    }
    // The lookup is dereferenced unchecked, so i must be 0 to 5.
    Clip& Piece(int i) { return *screen.ClipByName("btn" + std::to_string(i)); }
    void Rotate() { Click({1220, 620}); }
};
}  // namespace

TEST(DragClassify, CheckAsksEachPiecesPointToLieInItsArea) {
    struct Case {
        const char* what;
        std::vector<Point> places;  // where btn0.. are let go
        std::vector<int> key;
        bool expected;
    };
    // Each point has one possible answer: x 20 comes before the overlap of area0 and area1, x 300
    // after it, and x 900 is past area2's right edge at 700.
    const Point in0{20, 20}, in1{300, 20}, in2{520, 20}, outside{900, 20};
    const Case cases[] = {
        {"pairs in their areas", {in0, in0, in1, in1, in2, in2}, {0, 0, 1, 1, 2, 2}, true},
        {"one piece in the wrong area", {in0, in1, in1, in1, in2, in2}, {0, 0, 1, 1, 2, 2}, false},
        {"the same layout against another grouping", {in0, in0, in1, in1, in2, in2}, {1, 1, 0, 0, 2, 2}, false},
        {"another of the accepted groupings", {in1, in1, in0, in0, in2, in2}, {1, 1, 0, 0, 2, 2}, true},
        {"a negative entry may lie anywhere", {outside, in0, in1, in1, in2, in2}, {-1, 0, 1, 1, 2, 2}, true},
        {"a key shorter than the pieces fails", {in0, in0, in1, in1, in2, in2}, {0, 0, 1, 1, 2}, false},
        {"an entry naming no area fails", {in0, in0, in1, in1, in2, in2}, {0, 0, 1, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        // A fresh screen per case puts the pieces back in their row, so no case depends on where
        // an earlier one left them.
        SortScreen s;
        Drag_Classify sort;
        sort.InitGame("btn", "area", 3, {0, 0, 1, 1, 2, 2}, s.screen);
        for (int i = 0; i < 6; ++i) s.DragPieceTo(s.Piece(i), c.places[i]);
        // The key passed here is the one judged, not the one given to InitGame; that is how one
        // layout passes or fails by grouping.
        EXPECT_EQ(sort.Check(c.key), c.expected) << c.what;
    }
}

TEST(DragClassify, TheBoxTestTakesTheRectangleAndV2TheDrawing) {
    SortScreen s;
    // A round area: its rectangle's corner lies outside the drawn circle.
    Clip& round = AddEmpty(s.screen, "area3", 800, 300);
    auto circle = platform::Make<platform::Shape>();
    circle->BeginFill(0x00FF00);
    // On the stage the circle's centre is (900, 400), and its rectangle spans x 800 to 1000 and y
    // 300 to 500.
    circle->DrawCircle(100, 100, 100);
    round.AddChild(std::move(circle));
    Drag_Classify box;
    Drag_ClassifyV2 shape;
    box.InitGame("btn", "area", 4, {3}, s.screen);
    shape.InitGame("btn", "area", 4, {3}, s.screen);
    struct Case {
        Point point;
        bool inBox, inShape;
    };
    // (810, 310) is 90 left of and 90 above the centre, about 127 away, so it is outside the
    // radius of 100 but inside the rectangle.
    const Case cases[] = {{{810, 310}, true, false}, {{900, 400}, true, true}, {{790, 400}, false, false}};
    for (const Case& c : cases) {
        // No drag is needed, because Check reads where the piece is now.
        s.Piece(0).SetPosition(c.point);
        EXPECT_EQ(box.Check(), c.inBox) << c.point.x << "," << c.point.y;
        EXPECT_EQ(shape.Check(), c.inShape) << c.point.x << "," << c.point.y;
    }
}

TEST(DragClassify, IsAutoPosSnapsOntoTheLowerAreaOtherwiseThePieceStaysWhereReleased) {
    for (bool autoPos : {false, true}) {
        SortScreen s;
        Drag_Classify sort;
        sort.InitGame("btn", "area", 3, {0, 0, 1, 1, 2, 2}, s.screen, autoPos);
        // Snapping to area0 gives x 0, while area1 would give 150, so the expected x tells which
        // area won.
        s.DragPieceTo(s.Piece(0), {170, 30});  // in area0 and area1
        s.DragPieceTo(s.Piece(1), {900, 30});  // in none
        EXPECT_EQ(s.Piece(0).X(), autoPos ? 0 : 170) << autoPos;
        EXPECT_EQ(s.Piece(0).Y(), autoPos ? 0 : 30) << autoPos;
        EXPECT_EQ(s.Piece(1).X(), 900) << autoPos;
    }
}

TEST(DragClassify, APressedPieceComesToTheTopAndStaysThereAfterRestart) {
    SortScreen s;
    Drag_Classify sort;
    sort.InitGame("btn", "area", 3, {0, 0, 1, 1, 2, 2}, s.screen);
    s.DragPieceTo(s.Piece(2), {20, 20});
    EXPECT_EQ(s.screen.ChildIndex(s.Piece(2)), s.screen.NumChildren() - 1);
    sort.Restart();
    // Restart restores positions but not the stacking order.
    EXPECT_EQ(s.screen.ChildIndex(s.Piece(2)), s.screen.NumChildren() - 1);
    EXPECT_EQ(s.Piece(2).X(), 100);
}

TEST(DragClassify, RotateTurnsTheLastReleasedPieceAndRestartResetsTurnScaleAndCurrentPiece) {
    SortScreen s;
    // Set before InitGame to show that the reset goes to scale 1 and turn 0, not to the values the
    // piece came with.
    s.Piece(0).SetScale(2);
    s.Piece(0).SetRotation(20);
    Drag_Classify sort;
    sort.InitGame("btn", "area", 3, {0, 0, 1, 1, 2, 2}, s.screen, false, {}, 90);
    EXPECT_EQ(s.Piece(0).ScaleX(), 1) << "InitGame ends with Restart";
    EXPECT_EQ(s.Piece(0).Rotation(), 0);
    s.Rotate();
    EXPECT_EQ(s.Piece(0).Rotation(), 0) << "no current piece yet";
    s.DragPieceTo(s.Piece(0), {700, 300});
    // Rotation reads back between -180 and 180, so the third quarter turn, 270, shows as -90.
    const double expected[] = {90, 180, -90, 0};
    for (double turn : expected) {
        s.Rotate();
        EXPECT_EQ(s.Piece(0).Rotation(), turn);
    }
    // The loop ended at 0, so one more turn gives Restart something to undo.
    s.Rotate();
    sort.Restart();
    EXPECT_EQ(s.Piece(0).Rotation(), 0);
    EXPECT_FALSE(sort.CrtBtn());
    s.Rotate();
    EXPECT_EQ(s.Piece(0).Rotation(), 0) << "nothing to turn after Restart";
}

TEST(DragClassify, NoAreasMeansThePiecesOnlyMoveAndTurn) {
    SortScreen s;
    Drag_Classify sort;
    // No area is found under this prefix, so even with isAutoPos on, btn4 stays at x 20 though it
    // lies over the clip area0, whose snap would give 0.
    sort.InitGame("btn", "nothing", 0, {0, 1, 2, 3, 4}, s.screen, true);
    EXPECT_TRUE(sort.Areas().empty());
    s.DragPieceTo(s.Piece(4), {20, 20});
    EXPECT_EQ(s.Piece(4).X(), 20);
    s.Rotate();
    EXPECT_EQ(s.Piece(4).Rotation(), -1) << "the default step: a degree anticlockwise";
}
