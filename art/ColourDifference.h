// How different two colours look: the CIE 1976 colour difference (delta E)
// of their sRGB values. Mats, tags and cards that a child must tell apart
// are at least `clear` apart; coral and rose, which read as the same pink
// once they are a mat's faint tint, are not.
#pragma once

#include <cstdint>

namespace art {

class ColourDifference {
public:
    static constexpr double clear = 33;
    static double DeltaE(std::uint32_t a, std::uint32_t b);
    static bool Clear(std::uint32_t a, std::uint32_t b) { return DeltaE(a, b) >= clear; }
};

}  // namespace art
