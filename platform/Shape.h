// A vector drawing: a list of paths, each with an optional fill and an
// optional stroke. Used for every picture of a movie and for the line layers
// of the linking templates (line style, move to, line to, clear).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayObject.h"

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

class Shape : public DisplayObject {
public:
    ~Shape() override;
    // Drawing commands, in the manner of a pen: styles apply to what follows.
    void Clear();
    void SetLineStyle(double thickness, std::uint32_t color, double alpha = 1);
    void ClearLineStyle();
    void BeginFill(std::uint32_t color, double alpha = 1);
    void EndFill();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double cx, double cy, double x, double y);  // quadratic
    void CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void ClosePath();
    void DrawRect(double x, double y, double w, double h);
    void DrawRoundRect(double x, double y, double w, double h, double radius);
    void DrawEllipse(double x, double y, double w, double h);
    void DrawCircle(double cx, double cy, double r);
    void DrawPolygon(const std::vector<Point>& points);
    // Appends SVG path data (M L H V C S Q T A Z, absolute and relative).
    // Returns an error text on malformed data and draws nothing then.
    std::optional<std::string> DrawSvgPath(std::string_view data);

    const std::vector<VectorPath>& Paths() const { return paths; }
    // A number for what the paths draw: equal numbers, equal drawings. Kept
    // until the paths change, so a frame asks for it at no cost.
    std::uint64_t PathsPrint() const;

    Rect ContentBounds() const override;
    bool HitsContent(Point local) const override;
    // The largest rectangle that a fill at full alpha draws, when one of the
    // paths is a plain rectangle or a rectangle with rounded corners.
    Rect OpaqueContent() const override;
    void PaintContent(cairo_t* cr) const override;

private:
    VectorPath& Current();
    void StartPath();
    // The paths, about to change: a worker may be drawing them.
    std::vector<VectorPath>& EditPaths();
    std::vector<VectorPath> paths;
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
    Point pen;
    mutable std::optional<Rect> cachedBounds;
    mutable std::optional<std::uint64_t> cachedPrint;
    mutable std::optional<Rect> cachedOpaque;
};

// Builds the cairo path of one vector path (shared by painting and hit tests).
void AppendCairoPath(cairo_t* cr, const VectorPath& path);

}  // namespace platform
