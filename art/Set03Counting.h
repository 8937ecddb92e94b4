// The counting parts that content sets 3 and 4 share: groups laid out in
// rows of five (a quantity read at a glance), numeral pieces and number
// slots for the number-slot games, numeral and group cards that are linked,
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
// A card showing the numeral itself, drawn (not a template's text).
ClipDraft& NumeralFace(MovieDraft& movie, int number, double size);

// A numeral piece of the number-slot games: the template writes its number
// into the text child `txt`. Its hint is the number ("7").
Placed NumeralPiece(ContentScreen& screen, const std::string& name, int number, platform::Point at, double size);
// A number slot: a sunken place with an empty text child `txt` that the
// number check writes into; the group beside it shows which number.
Placed NumberSlot(ContentScreen& screen, const std::string& name, int number, platform::Point at, double size);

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
