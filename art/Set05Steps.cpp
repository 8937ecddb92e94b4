/*
 * Lays out a path to tap: PlacePath links the start and the stones with footprints from Trail,
 * sets a numbered Stone at each point, then adds the figure. Stone symbols are shared through the
 * movie by id; trails are drawn afresh on every call.
 */
#include "art/Set05Steps.h"

#include <algorithm>
#include <cmath>

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art::Steps {

using platform::Point;

ClipDraft& Stone(MovieDraft& movie, int order, double size) {
    const std::string id = "Stone_" + std::to_string(order) + "_" + Draw::Number(size);
    // Size is part of the id, so two paths with stones of size 80 share one symbol per number.
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& stone = movie.Symbol(id);
    SharedArt::Stone(stone, order, size);
    return stone;
}

ClipDraft& Trail(MovieDraft& movie, const std::string& id, Point from, Point to, std::uint32_t colour) {
    ClipDraft& trail = movie.Symbol(id);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The minimum of 1 avoids dividing by zero when both points coincide.
    const double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    // Both ends stay bare: length 170 gives 5, so four prints at t = 0.2 to 0.8.
    const int prints = std::max(2, static_cast<int>(length / 34));
    for (int i = 1; i < prints; ++i) {
        const double t = static_cast<double>(i) / prints;
        // Left, right, left: steps, not a dotted line.
        const double side = i % 2 ? 7.0 : -7.0;
        const double nx = -dy / length * side, ny = dx / length * side;
        trail.Draw(Draw::Circle(from.x + dx * t + nx, from.y + dy * t + ny, 7).Fill(colour).Stroke(2, Colours::ink));
    }
    return trail;
}

void PlacePath(ContentScreen& screen, const SteppingPath& path, Point start, const std::vector<Point>& stones) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    // Keeps stones[i] in range; eleven stones with ten lines leave the last without a trail.
    const int lines = std::min<int>(path.lines, static_cast<int>(stones.size()));
    for (int i = 0; i < lines; ++i) {
        const Point from = i == 0 ? start : stones[i - 1];
        const std::string name = path.lineName + std::to_string(path.lineStart + i);
        root.Put(Trail(movie, "Trail_" + name, {from.x, from.y + 8}, {stones[i].x, stones[i].y + 8}, path.trailColour),
                 name);
    }
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // Tap order starts at 1 even when stoneStart is 0.
        const int order = static_cast<int>(i) + 1;
        root.Put(Stone(movie, order, path.stoneSize), path.stoneName + std::to_string(path.stoneStart + static_cast<int>(i)))
            .At(stones[i].x, stones[i].y)
            .Hint(Hint::Step(order, path.hintPath));
    }
    // The figure defaults to null, so callers must set it.
    root.Put(*path.figure, path.figureName).At(start.x, start.y);
}

}  // namespace art::Steps
