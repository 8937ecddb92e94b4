/*
 * Draws line segments over a grid of tile layers as if they were one surface. The constructor lays
 * out the tiles, MoveTo and LineTo move a pen kept here, and LineTo gives every tile near the
 * segment the style and both end points. The tiles therefore need not have seen the earlier
 * segments of a line.
 */
#include "Pinwheel/Games/DrawingStrokes.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"

namespace Pinwheel::Games {

DrawingStrokes::DrawingStrokes(platform::Rect area, double tileSize) {
    // The negated test also catches NaN. A step of zero or less would keep the loops below from
    // ending.
    if (!(tileSize > 0) || !std::isfinite(tileSize)) tileSize = 160;
    if (area.IsEmpty() || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        platform::Debug("drawing strokes: the drawing area must have a positive size; using 1280 x 720");
        area = {0, 0, 1280, 720};
    }
    for (double top = area.y; top < area.Bottom(); top += tileSize) {
        for (double left = area.x; left < area.Right(); left += tileSize) {
            // Tiles at the right and bottom are cut to the area: 1280 x 720 in tiles of 160 gives
            // 8 columns and 5 rows, the last row 80 high.
            const platform::Rect tile = platform::Rect::FromEdges(left, top, std::min(left + tileSize, area.Right()),
                                                                  std::min(top + tileSize, area.Bottom()));
            auto& layer = Add(platform::Make<platform::StrokeLayer>(tile));
            tiles.push_back({tile, platform::Ref<platform::StrokeLayer>(&layer)});
        }
    }
}

void DrawingStrokes::SetLineStyle(double lineThickness, std::uint32_t lineColor, double lineAlpha) {
    thickness = std::isfinite(lineThickness) ? std::max(lineThickness, 0.0) : 1;
    color = lineColor & 0xFFFFFF;
    alpha = lineAlpha;
}

void DrawingStrokes::MoveTo(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        platform::Debug("drawing strokes: MoveTo to a point that is not a number; the pen stays");
        return;
    }
    pen = {x, y};
}

void DrawingStrokes::LineTo(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        platform::Debug("drawing strokes: LineTo to a point that is not a number; no segment drawn");
        return;
    }
    const platform::Point from = pen;
    pen = {x, y};
    ++segments;
    // The round caps reach half the thickness past the ends, and anti-aliasing a pixel more.
    const double reach = thickness / 2 + 2;
    // At thickness 10 the reach is 7, so a line ending at x = 155 reaches 162 and is also drawn
    // into the tile that starts at 160.
    const platform::Rect reached =
        platform::Rect::FromEdges(std::min(from.x, x) - reach, std::min(from.y, y) - reach,
                                  std::max(from.x, x) + reach, std::max(from.y, y) + reach);
    for (const Tile& tile : tiles) {
        platform::StrokeLayer* layer = tile.layer.Get();
        if (!layer || !tile.area.Intersects(reached)) continue;
        layer->SetLineStyle(thickness, color, alpha);
        layer->MoveTo(from.x, from.y);
        layer->LineTo(x, y);
    }
}

void DrawingStrokes::Clear() {
    for (const Tile& tile : tiles)
        if (platform::StrokeLayer* layer = tile.layer.Get()) layer->Clear();
    // The pen is reset but the style stays, so the next line needs a MoveTo first.
    pen = {};
    segments = 0;
}

}  // namespace Pinwheel::Games
