/*
 * Packs a transform's colour offsets into one RGB number and splits such a number back into
 * offsets, so a colour set here reads back unchanged.
 */
#include "platform/Effects.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
std::uint32_t Channel(double offset) {
    // Without the clamp, an offset of 300 would spill into the next channel's bits; it gives 255.
    return static_cast<std::uint32_t>(std::clamp(std::lround(offset), 0L, 255L));
}
}  // namespace

std::uint32_t ColorTransform::Color() const {
    return (Channel(redOffset) << 16) | (Channel(greenOffset) << 8) | Channel(blueOffset);
}

void ColorTransform::SetColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

bool ColorTransform::IsIdentity() const { return *this == ColorTransform{}; }

}  // namespace platform
