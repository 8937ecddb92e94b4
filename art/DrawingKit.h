// The drawing board's tools, one look on every drawing screen: the colour
// board mcColorBoard with the template's four pens btnC0-btnC3, the panel
// `region` with the thickness buttons btnL1-btnL4 (thin to thick), the pen
// mcPen that follows the finger, and the easel a board may stand on. Each
// screen says only where they go and how its buttons are laid out.
#pragma once

#include <array>
#include <cstdint>

#include "art/ContentArt.h"

namespace art {

class DrawingKit {
public:
    // The colours the drawing template draws in, in the order of its colour
    // buttons, and its line widths, in the order of its thickness buttons.
    static constexpr std::array<std::uint32_t, 4> inks = {0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
    static constexpr std::array<double, 4> widths = {5, 7, 10, 15};

    // Four buttons around a panel's centre: `columns` across, row by row,
    // `across` and `down` apart.
    struct Grid {
        int columns;
        double across, down;
    };
    // mcColorBoard at `at`: a paper panel with btnC0-btnC3, palette buttons
    // in the inks (scaled by `scale`), each hinted with its colour.
    static void ColourBoard(ContentScreen& screen, platform::Point at, Grid grid, double scale = 1);
    // `region` at `at`: a paper panel with btnL1-btnL4, each showing a
    // stroke as thick as its lines on a button of `radius`.
    static void ThicknessBoard(ContentScreen& screen, platform::Point at, Grid grid, double radius = 32);
    // mcPen at `at`, its tip at its registration point: frame 1 without a
    // colour, frame c + 2 in ink c. `size` scales the pencil.
    static Placed Pen(ContentScreen& screen, platform::Point at, double size = 1);
    // The easel under a board of `board` (stage rectangle): exactly five
    // parts on the root (its shadow, three legs and the ledge), for screens
    // whose template finds the board by its child index.
    static void Easel(ClipDraft& root, platform::Rect board);
    static constexpr int easelParts = 5;

    // The symbols themselves.
    static ClipDraft& ThicknessButton(MovieDraft& movie, double width, double radius);
    static ClipDraft& PenSymbol(MovieDraft& movie);

private:
    static platform::Point Cell(Grid grid, int i);
    static ClipDraft& Panel(MovieDraft& movie, const std::string& id, Grid grid, double buttonRadius);
};

}  // namespace art
