// The opaque rectangles of the drawings a paint reaches, gathered from the
// top of the paint order down, to tell which drawings lie wholly under one
// painted after them: those need not be painted at all, as an opaque pixel
// painted over anything gives the same pixel.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class PaintCovers {
public:
    void Clear() { covers.clear(); }
    // `opaque` (whole output pixels) is left fully opaque by the entry `index`.
    void Add(const Rect& opaque, std::size_t index);
    // Whether `area` lies wholly inside the opaque area of one entry listed
    // at `after` or later.
    bool Hide(const Rect& area, std::size_t after) const;

private:
    // A screen has a few big opaque panels; many small ones would make every
    // test slow and hide little, so only the largest are kept.
    static constexpr std::size_t kMostCovers = 16;
    struct Cover {
        Rect area;
        std::size_t index;
    };
    std::vector<Cover> covers;
};

}  // namespace platform
