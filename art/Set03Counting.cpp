/*
 * Builds the paper as one symbol on the root, and separately places the drawing tools beside it.
 */
#include "art/Set03Counting.h"

#include "art/Draw.h"
#include "art/DrawingKit.h"

namespace art::Counting {

// --- The drawing board. ---

Placed Board(ContentScreen& screen, const Prompt& prompt) {
    ClipDraft& board = screen.Movie().Symbol("Board");
    const platform::Rect& b = boardBox;
    board.Draw(Draw::RoundRect(b.x + 4, b.y + 7, b.width, b.height, 28).Fill(Colours::ink, 0.12));
    board.Draw(Draw::RoundRect(b.x, b.y, b.width, b.height, 28).Fill(Colours::white).Stroke(6, Colours::cocoa));
    // Runs after the paper, whose fill would otherwise cover the picture; an empty prompt throws
    // here. Board is placed without an offset, so stage coordinates hold.
    prompt(board);
    return screen.Root().Put(board, "mcBoard").Hint(Hint::Canvas());
}

void DrawingTools(ContentScreen& screen) {
    DrawingKit::ColourBoard(screen, {1125, 280}, {2, 80, 132});
    DrawingKit::ThicknessBoard(screen, {1125, 520}, {2, 80, 84}, 30);
    DrawingKit::Pen(screen, {1125, 150});
}

}  // namespace art::Counting
