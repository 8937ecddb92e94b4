// What a drawing shows at an output transform, as a key for its picture.
// Drawings with equal looks give equal pictures, up to a move by whole
// output pixels: the print names everything drawn (the kind of drawing, its
// paths, text and style or pixels, and its bounds), the rest is the output
// transform's scale and turn and the sub-pixel part of its translation. So
// one picture serves a drawing each time it shows a look again (a pulse, a
// piece at the same sub-pixel phase) and every copy of a symbol alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/DisplayObject.h"
#include "platform/Geometry.h"

namespace platform {

class BitmapData;

struct PictureLook {
    std::uint64_t print = 0;
    double a = 1, b = 0, c = 0, d = 1;
    // The translation's fraction of a pixel, in 1/2^24 pixels: transforms
    // closer than that share a picture (far below what a pixel can show).
    std::uint32_t phaseX = 0, phaseY = 0;

    friend bool operator==(const PictureLook&, const PictureLook&) = default;
    struct Hash {
        std::size_t operator()(const PictureLook& look) const;
    };

    // A drawing's look at one output transform, with what placing and
    // keeping its picture needs.
    struct At;
    // None for what is not kept as a picture: stroke layers, bitmaps at
    // their own size at whole pixels (pixels already), and translations too
    // far out to place in whole pixels.
    static std::optional<At> Of(const DisplayObject& object, const Matrix& toDevice);
};

struct PictureLook::At {
    PictureLook look;
    std::int64_t wholeX = 0, wholeY = 0;  // the translation's whole pixels
    double overhang = 0;   // how far the ink may leave the content bounds, in local units
    double maxPixels = 0;  // beyond this size the drawing is cheaper drawn than copied
    // The pixels a bitmap's print names by their address: its picture
    // serves only while these pixels live.
    const BitmapData* pixels = nullptr;
};

}  // namespace platform
