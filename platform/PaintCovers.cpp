/*
 * Keeps opaque rectangles in two forms and tells whether an area is hidden under them. Add writes
 * a rectangle into a map of tiles and into a short list of large covers; HideUnderOne searches the
 * list and HideUnderAll the map. Reset sizes the map, so before it HideUnderAll says no. Either
 * test may say no to an area that is in fact covered.
 */
#include "platform/PaintCovers.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
double Size(const Rect& r) { return r.width * r.height; }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Left() >= outer.Left() && inner.Top() >= outer.Top() && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}
}  // namespace

void PaintCovers::Reset(const Rect& exactArea) {
    covers.clear();
    exact = exactArea;
    anyTile = false;
    // Written as !(x < limit) so that a NaN edge is refused too. With no tiles, HideUnderAll says
    // no to everything.
    if (exact.IsEmpty() || !(exact.Right() < 1 << 20) || !(exact.Bottom() < 1 << 20) || exact.x < 0 || exact.y < 0) {
        columns = rows = 0;
        tiles.clear();
        return;
    }
    columns = static_cast<int>(std::ceil(exact.Right() / kTile));
    rows = static_cast<int>(std::ceil(exact.Bottom() / kTile));
    tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
}

Rect PaintCovers::TileArea(int column, int row) const {
    // Cut to the exact area, so a border tile needs only its counted pixels: with exact 20 wide,
    // the third tile is 16 to 20, not 16 to 24.
    return Rect{static_cast<double>(column * kTile), static_cast<double>(row * kTile), kTile, kTile}.Intersected(exact);
}

void PaintCovers::Add(const Rect& opaque, std::size_t index) {
    if (opaque.IsEmpty()) return;
    // Comes before the list's limit, so a cover the list has no room for still counts in
    // HideUnderAll.
    MarkTiles(opaque);
    if (covers.size() < kMostCovers) {
        covers.push_back({opaque, index});
        return;
    }
    auto smallest = std::min_element(covers.begin(), covers.end(),
                                      [](const Cover& a, const Cover& b) { return Size(a.area) < Size(b.area); });
    if (Size(smallest->area) < Size(opaque)) *smallest = {opaque, index};
}

void PaintCovers::MarkTiles(const Rect& uncut) {
    const Rect opaque = uncut.Intersected(exact);
    if (tiles.empty() || opaque.IsEmpty()) return;
    const int left = std::max(0, static_cast<int>(opaque.Left()) / kTile);
    const int top = std::max(0, static_cast<int>(opaque.Top()) / kTile);
    // The last pixel is at Right() - 1: an edge at 16 ends in tile 1, not tile 2.
    const int right = std::min(columns - 1, static_cast<int>(opaque.Right() - 1) / kTile);
    const int bottom = std::min(rows - 1, static_cast<int>(opaque.Bottom() - 1) / kTile);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const Rect tile = TileArea(column, row);
            if (!tile.IsEmpty() && Inside(tile, opaque)) {
                tiles[static_cast<std::size_t>(row) * columns + column] = 1;
                anyTile = true;
            }
        }
}

bool PaintCovers::HideUnderOne(const Rect& area, std::size_t after) const {
    return std::any_of(covers.begin(), covers.end(),
                       [&](const Cover& cover) { return cover.index >= after && Inside(area, cover.area); });
}

bool PaintCovers::HideUnderAll(const Rect& area) const {
    if (!anyTile || area.IsEmpty() || !Inside(area, exact)) return false;
    const int left = static_cast<int>(area.Left()) / kTile, top = static_cast<int>(area.Top()) / kTile;
    const int right = static_cast<int>(area.Right() - 1) / kTile, bottom = static_cast<int>(area.Bottom() - 1) / kTile;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (!tiles[static_cast<std::size_t>(row) * columns + column]) return false;
    return true;
}

}  // namespace platform
