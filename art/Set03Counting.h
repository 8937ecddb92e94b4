// The counting parts that content sets 3 and 4 share: groups laid out in
// rows of five (a quantity read at a glance), group cards that are linked,
// and the drawing board with its colour board, thickness buttons and pen.
#pragma once

#include <functional>
#include <string>

#include "art/ContentArt.h"

namespace art::Counting {

// `count` of the thing in rows of five, each `size` big and `step` apart,
// centred on (cx, cy): up to five in one row, beyond five a full row on top
// and the rest below it from the left, as on a ten-frame.
void Rows(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step);
// Its places, in steps from the centre.
std::vector<platform::Point> RowPlaces(int count);

// A paper card of width x height showing `count` of the thing in rows.
ClipDraft& GroupCard(MovieDraft& movie, Thing thing, int count, double width, double height);
// --- The drawing board. ---
constexpr platform::Rect boardBox{110, 118, 900, 488};
using Prompt = std::function<void(ClipDraft& board)>;
// mcBoard: paper over boardBox with a faint picture of what to draw on it
// (drawn by prompt in stage coordinates), hinted as a canvas.
Placed Board(ContentScreen& screen, const Prompt& prompt);
// mcColorBoard with btnC0-btnC3 in the template's four colours, region
// with btnL1-btnL4 (thin to thick), both right of the board, and the pen
// mcPen (frame 1 uncoloured, frame c + 2 in colour c) with its tip at (0, 0).
void DrawingTools(ContentScreen& screen);

}  // namespace art::Counting
