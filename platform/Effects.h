// Colour transform (alpha multiplier and solid tint) and the glow filter.
#pragma once

#include <cstdint>

namespace platform {

// out = in * multiplier + offset, per channel (0..255 scale for offsets).
// A solid tint is multipliers 0 and offsets = the colour, so every drawn pixel
// takes one RGB colour and keeps its alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The colour that the offsets give, 0xRRGGBB.
    std::uint32_t Color() const;
    // Makes this a solid tint of the colour; alpha is kept.
    void SetColor(std::uint32_t rgb);
    bool IsIdentity() const;
    bool IsSolidTint() const { return redMultiplier == 0 && greenMultiplier == 0 && blueMultiplier == 0; }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

}  // namespace platform
