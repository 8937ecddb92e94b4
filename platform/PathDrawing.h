// A finished vector drawing that many shapes can show at once: the paths,
// the pen's state after them, and what the shape would otherwise work out
// from the paths on first use (print, bounds, opaque part). It never changes
// once made, so shapes on any thread read it without locks; a shape that is
// drawn on afterwards takes its own copy first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/PathTypes.h"

namespace platform {

struct PathDrawing {
    std::vector<VectorPath> paths;
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
    Point pen;
    std::uint64_t print = 0;
    Rect bounds;
    Rect opaque;
};

}  // namespace platform
