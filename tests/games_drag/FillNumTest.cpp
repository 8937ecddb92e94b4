// Drag_FillNum: numbers on the pieces, the texts that Check writes into the
// slots, and the transform option.
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "Pinwheel/Games/Drag_FillNum.h"

using namespace dragfixture;
using Pinwheel::Games::Drag_FillNum;
using platform::Point;

namespace {
// Three 60 x 60 slots with a txt at the top, pieces with a txt below them.
struct NumScreen : Screen {
    explicit NumScreen(int pieces) {
        for (int i = 0; i < 3; ++i) AddPiece(screen, Named("area", i), 100.0 * i, 0, 60, 60, Txt::Yes, kSlotColour);
        for (int i = 0; i < pieces; ++i) AddPiece(screen, Named("btn", i), 60.0 * i, 300, 40, 40, Txt::Yes);
    }
    Clip& Piece(int i) { return *screen.ClipByName("btn" + std::to_string(i)); }
    Clip& Slot(int i) { return *screen.ClipByName("area" + std::to_string(i)); }
    void Onto(int piece, int slot) { DragPieceTo(Piece(piece), {Slot(slot).X() + 10, 10}); }
};
}  // namespace

TEST(DragFillNum, PiecesShowTheirNumbersAndEqualNumbersAreInterchangeable) {
    NumScreen s(3);
    Drag_FillNum num;
    num.Init("btn", "area", {2, 2, 3}, {3, 2}, s.screen);
    EXPECT_EQ(TxtOf(&s.Piece(0)), "2");
    EXPECT_EQ(TxtOf(&s.Piece(2)), "3");
    EXPECT_EQ(num.Areas().size(), 2u);
    for (int twin : {0, 1}) {
        num.Restart();
        s.Onto(2, 0);
        s.Onto(twin, 1);
        EXPECT_TRUE(num.Check()) << "btn" << twin << " on slot 1";
        EXPECT_EQ(TxtOf(&s.Slot(0)), "3");
        EXPECT_EQ(TxtOf(&s.Slot(1)), "2");
    }
}

TEST(DragFillNum, CheckWritesEverySlotAndTheLastCoveringPieceInIndexOrderWins) {
    NumScreen s(3);
    Drag_FillNum num;
    num.Init("btn", "area", {7, 8, 9}, {9, 7, 1}, s.screen);
    // btn0 and btn2 both cover slot 0's point; btn1 lies on slot 1 without a
    // snap (moved by code), its rectangle covering the slot's point.
    s.Onto(0, 0);
    s.Piece(2).SetPosition({-5, -5});
    s.Piece(1).SetPosition({90, -10});
    platform::DebugCapture debug;
    EXPECT_FALSE(num.Check());
    EXPECT_EQ(TxtOf(&s.Slot(0)), "9") << "btn2 comes after btn0";
    EXPECT_EQ(TxtOf(&s.Slot(1)), "8");
    EXPECT_EQ(TxtOf(&s.Slot(2)), "") << "written although the check failed before it";
    EXPECT_TRUE(debug.Contains("Drag_FillNum: slot \"area1\" shows \"8\", the key asks for \"7\""));
    EXPECT_TRUE(num.Check({9, "8", ""})) << "numbers compare as text";
    num.Restart();
    EXPECT_EQ(TxtOf(&s.Slot(0)), "9") << "Restart leaves the slots' texts";
    EXPECT_EQ(s.Piece(2).X(), 120);
}

TEST(DragFillNum, AKeyShorterThanTheSlotsFailsAfterItsDebugLine) {
    NumScreen s(3);
    Drag_FillNum num;
    num.Init("btn", "area", {1, 2, 3}, {1, 2, 3}, s.screen);
    for (int i = 0; i < 3; ++i) s.Onto(i, i);
    EXPECT_TRUE(num.Check());
    platform::DebugCapture debug;
    EXPECT_FALSE(num.Check({1, 2}));
    EXPECT_TRUE(debug.Contains("slot \"area2\" shows \"3\", and the key has no entry for it"));
    EXPECT_TRUE(num.Check({1, 2, 3, 4})) << "entries beyond the slots are not read";
}

TEST(DragFillNum, WithIsTransformASnapCopiesTheSlotsTransformAndAMissOnlyItsTurnComesBack) {
    NumScreen s(1);
    Clip& slot = s.Slot(1);
    slot.SetRotation(90);
    slot.SetScale(2);
    Clip& piece = s.Piece(0);
    piece.SetRotation(30);
    Drag_FillNum num;
    num.Init("btn", "area", {5}, {"", 5}, s.screen, true);
    const platform::Transform start = piece.GetTransform();

    s.DragPieceTo(piece, {40, 10});  // slot 1 turned a quarter now covers x -20 to 100
    EXPECT_EQ(piece.X(), 0) << "slot 0 comes first";
    num.Restart();
    s.DragPieceTo(piece, {-10, 100});
    EXPECT_EQ(piece.GetTransform(), slot.GetTransform());
    EXPECT_TRUE(num.Check());

    // Turned away by code, then let go beside every slot: the turn of Init
    // comes back, position and scale stay.
    piece.SetRotation(-45);
    const Point grip = piece.LocalToStage({20, 20});
    s.Drag(grip, {grip.x + 600, grip.y + 300});
    EXPECT_EQ(piece.Rotation(), 30);
    EXPECT_EQ(piece.ScaleX(), 2);
    EXPECT_EQ(piece.X(), slot.X() + 600);

    num.Restart();
    EXPECT_EQ(piece.GetTransform(), start);
}
