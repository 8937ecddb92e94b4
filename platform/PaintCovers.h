// The opaque rectangles of the drawings a paint reaches, gathered from the
// top of the paint order down, to tell which drawings lie wholly under
// them: those need not be painted at all, as an opaque pixel painted over
// anything gives the same pixel. A drawing may lie under one rectangle or
// under several together (pieces strewn over pieces); the second is told
// by tiles of 8 x 8 output pixels, each known covered when one rectangle
// covers all of it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class PaintCovers {
public:
    // Forgets every cover. Covers count only inside `exact` (whole output
    // pixels), where the paint's clipping lets pixels through in full.
    void Reset(const Rect& exact);
    // `opaque` (whole output pixels) is left fully opaque by the entry
    // `index`, painted after everything asked about from now on except,
    // when it has any, its own descendants.
    void Add(const Rect& opaque, std::size_t index);
    // Whether `area` lies wholly inside the opaque area of one entry listed
    // at `after` or later.
    bool HideUnderOne(const Rect& area, std::size_t after) const;
    // Whether every pixel of `area` lies under one cover or another (of any
    // entry added so far: ask only for an entry without descendants).
    bool HideUnderAll(const Rect& area) const;

private:
    // The few largest covers are kept whole; many small ones would make
    // every test slow.
    static constexpr std::size_t kMostCovers = 16;
    static constexpr int kTile = 8;
    struct Cover {
        Rect area;
        std::size_t index;
    };
    // The tile's pixels that count (those inside `exact`).
    Rect TileArea(int column, int row) const;
    void MarkTiles(const Rect& opaque);

    std::vector<Cover> covers;
    Rect exact;
    int columns = 0, rows = 0;
    std::vector<unsigned char> tiles;  // 1: covered
    bool anyTile = false;
};

}  // namespace platform
