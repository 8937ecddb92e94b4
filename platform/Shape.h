// A vector drawing: a list of paths, each with an optional fill and an
// optional stroke. Used for every picture of a movie and for the line layers
// of the linking templates (line style, move to, line to, clear).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/PathDrawing.h"
#include "platform/PathTypes.h"

namespace platform {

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

    // Shows a finished drawing in place of what the shape drew (as Clear
    // and drawing it again would), sharing it with every other shape that
    // shows it; drawing on afterwards works on the shape's own copy.
    void DrawShared(std::shared_ptr<const PathDrawing> drawing);
    // What the shape draws now, finished, for other shapes to show.
    std::shared_ptr<const PathDrawing> ShareDrawing() const;

    const std::vector<VectorPath>& Paths() const { return shared ? shared->paths : paths; }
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
    std::vector<VectorPath> paths;                // unless shared
    std::shared_ptr<const PathDrawing> shared;    // a drawing shown as made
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
