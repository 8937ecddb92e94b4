/*
 * Converts two sRGB colours to L*a*b* and returns the straight-line distance between them. Black
 * against white gives about 100, equal colours give 0.
 */
#include "art/ColourDifference.h"

#include <array>
#include <cmath>

namespace art {

namespace {

// sRGB to CIE L*a*b* under D65.
std::array<double, 3> Lab(std::uint32_t rgb) {
    // Masks to the low byte, so callers can pass the shifted colour without cutting off the higher
    // channels, and bits above the 24 colour bits do not count.
    auto linear = [](std::uint32_t channel) {
        const double v = (channel & 0xFF) / 255.0;
        return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
    };
    const double r = linear(rgb >> 16), g = linear(rgb >> 8), b = linear(rgb);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double ColourDifference::DeltaE(std::uint32_t a, std::uint32_t b) {
    const auto la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace art
