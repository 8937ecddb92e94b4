// The drawing board's stroke layer: a drawing layer with line style, move
// to, line to and clear, whose pixels are kept, so that painting it costs the
// same after ten segments as after a hundred thousand. It is made of square
// StrokeLayer tiles, and a segment is drawn only into the tiles it crosses:
// a changed layer is repainted whole, and one layer over the whole board
// would make every new segment repaint everything drawn so far.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Clip.h"
#include "platform/Ref.h"
#include "platform/StrokeLayer.h"

namespace Pinwheel::Games {

class DrawingStrokes : public platform::Clip {
public:
    // Tiles of tileSize x tileSize covering the area, in local coordinates.
    explicit DrawingStrokes(platform::Rect area, double tileSize = 160);

    void SetLineStyle(double thickness, std::uint32_t color, double alpha = 1);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Clear();
    // Segments drawn since the last Clear.
    long SegmentCount() const { return segments; }

private:
    struct Tile {
        platform::Rect area;
        platform::Ref<platform::StrokeLayer> layer;
    };
    std::vector<Tile> tiles;
    double thickness = 1;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    platform::Point pen;
    long segments = 0;
};

}  // namespace Pinwheel::Games
