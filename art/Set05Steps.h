// Pictures that the step-by-step lessons (content sets 5 and 6) share:
// numbered stepping stones with the trails between them.
#pragma once

#include <string>
#include <vector>

#include "art/ContentArt.h"

namespace art::Steps {

// A stepping stone showing `order`, `size` wide.
ClipDraft& Stone(MovieDraft& movie, int order, double size = 92);

// Footprints from `from` to `to`, in the figure's colour.
ClipDraft& Trail(MovieDraft& movie, const std::string& id, platform::Point from, platform::Point to,
                 std::uint32_t colour);

// A path of stones that the figure steps along, tapped in order.
struct SteppingPath {
    std::string stoneName;  // "btn": stones stoneName + (stoneStart + i)
    int stoneStart = 1;
    std::string lineName;  // "line": trails lineName + (lineStart + i)
    int lineStart = 1;
    int lines = 10;            // trail i leads to stone i (the first from the start)
    std::string figureName;    // "mcCat"
    const ClipDraft* figure = nullptr;  // drawn with its feet at (0, 0)
    std::string hintPath;      // "" for the screen's only path
    std::uint32_t trailColour = Colours::orange;
    double stoneSize = 92;
};

// Trails first (hidden by the template at start), then the stones (stone
// i is the (i + 1)-th to tap), then the figure at `start`.
void PlacePath(ContentScreen& screen, const SteppingPath& path, platform::Point start,
               const std::vector<platform::Point>& stones);

}  // namespace art::Steps
