/*
 * Builds the arches, rows of things, counting groups and buttons that lesson screens are put
 * together from. A rainbow is a set of half-ring polygons, one per colour, nested by shrinking the
 * radius. The counting layout draws its groups straight onto the screen's root with the row
 * helper, then adds number slots and pieces. Small rainbows and button faces are kept in the movie
 * under an id and reused when that id returns.
 */
#include "art/Set23Pictures.h"

#include "art/CountingKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art::LastLessons {

using platform::Point;

const std::vector<std::uint32_t> rainbow = {0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8B00FF};

Drawing Band(double radius, double thickness) {
    std::vector<Point> ring;
    constexpr int steps = 36;
    for (int s = 0; s <= steps; ++s) {
        // Angles run from pi to 2 pi; with y growing downwards the sine is then negative, so the
        // arc bulges up.
        const double a = std::numbers::pi * (1 + static_cast<double>(s) / steps);
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    const double inner = radius - thickness;
    // Walks the inner arc backwards, so the outline closes along the two feet instead of crossing
    // itself.
    for (int s = steps; s >= 0; --s) {
        const double a = std::numbers::pi * (1 + static_cast<double>(s) / steps);
        ring.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return Draw::Polygon(ring);
}

ClipDraft& RainbowPicture(MovieDraft& movie, double radius) {
    const std::string id = "Rainbow_" + Draw::Number(radius);
    // Without this check a second card of the same radius would draw its bands again into the same
    // symbol.
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& picture = movie.Symbol(id);
    // The 7 must match the size of rainbow: the bands then fill exactly the outer half of the
    // radius, which the outline below traces.
    const double thickness = radius * 0.5 / 7;
    for (std::size_t b = 0; b < rainbow.size(); ++b)
        picture.Draw(Band(radius - b * thickness, thickness).Fill(rainbow[b]));
    picture.Draw(Band(radius, radius * 0.5).NoFill().Stroke(2, Colours::ink));
    return picture;
}

void Row(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size) {
    // Odd counts put the extra thing on top: 7 gives rows of 4 and 3.
    const int perRow = count > 5 ? (count + 1) / 2 : count;
    const int rows = (count + perRow - 1) / perRow;
    const double step = size * 1.1;
    for (int i = 0; i < count; ++i) {
        const int r = i / perRow, c = i % perRow;
        // The last row is centred on its own length, so 3 under 4 sit at offsets -1, 0 and 1
        // steps.
        const int inRow = r == rows - 1 ? count - r * perRow : perRow;
        Things::Draw(clip, thing, cx + (c - (inRow - 1) / 2.0) * step, cy + (r - (rows - 1) / 2.0) * step, size);
    }
}

void CountAndNumber(ContentScreen& screen, const std::vector<Thing>& things, const std::vector<int>& counts,
                    const std::vector<int>& numbers, const std::vector<int>& row) {
    ClipDraft& root = screen.Root();
    const int groups = static_cast<int>(counts.size());
    const double gap = 1100.0 / groups;
    for (int i = 0; i < groups; ++i) {
        // Four groups give a gap of 275 and centres at 227.5, 502.5, 777.5 and 1052.5.
        const double x = 90 + gap * (i + 0.5);
        // The groups lie on the table: paper without a card's edge, counted, not moved.
        root.Draw(Draw::Box(x, 230, gap - 30, 170, 24).Fill(Colours::paper).Stroke(3, Colours::sand));
        Row(root, things[i], counts[i], x, 230, std::min(44.0, (gap - 60) / 4.6));
        CountingKit::NumberSlot(screen, Name("area", i), counts[i], {x, 390}, 110);
    }
    const int pieces = static_cast<int>(row.size());
    for (int place = 0; place < pieces; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), numbers[row[place]], {640 + (place - (pieces - 1) / 2.0) * 160, 540},
                    100);
}

Placed StoryBear(ContentScreen& screen, Point at, double size) {
    return screen.Root().Put(ContentSymbols::StoryTeller(screen.Movie(), size), "btn0").At(at.x, at.y);
}

Placed RoundButton(ContentScreen& screen, const std::string& name, const std::string& symbolId, std::uint32_t hue,
                   const ContentScreen::Face& face, Point at) {
    MovieDraft& movie = screen.Movie();
    // A repeated symbolId reuses the first drawing; its hue and face are then ignored.
    if (!movie.Has(symbolId)) {
        ClipDraft& button = movie.Symbol(symbolId);
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 58, hue);
        face(button);
    }
    return screen.Root().Put(movie.Symbol(symbolId), name).At(at.x, at.y);
}

}  // namespace art::LastLessons
