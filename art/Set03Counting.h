// The drawing board that content sets 3 and 4 share: the board over the
// easel's place, with its colour board, thickness buttons and pen.
#pragma once

#include <functional>
#include <string>

#include "art/ContentArt.h"

namespace art::Counting {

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
