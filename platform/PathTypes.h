// The pieces a vector drawing is made of: fill and line styles, and paths of
// moves, lines and cubic curves, each path with its own styles.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct FillStyle {
    std::uint32_t color = 0x000000;
    double alpha = 1;
    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct LineStyle {
    double thickness = 1;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

struct PathSegment {
    enum class Kind { MoveTo, LineTo, CubicTo, Close };
    Kind kind = Kind::MoveTo;
    Point p;         // end point
    Point c1, c2;    // control points of CubicTo
};

struct VectorPath {
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
    std::vector<PathSegment> segments;
};

}  // namespace platform
