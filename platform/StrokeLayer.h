// A drawing layer that keeps its pixels: every line segment is drawn at once
// into a raster covering a fixed area, so painting the layer costs the same
// after ten segments as after a hundred thousand. The drawing board draws its
// strokes here. Hit tests read the raster's alpha.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/DisplayObject.h"

namespace platform {

class StrokeLayer : public DisplayObject {
public:
    // The area in local coordinates that can take strokes, and raster pixels
    // per unit (2 keeps strokes sharp when the stage is shown at 2560 wide).
    explicit StrokeLayer(Rect area = {0, 0, 1280, 720}, double pixelsPerUnit = 1.5);
    ~StrokeLayer() override;

    void SetLineStyle(double thickness, std::uint32_t color, double alpha = 1);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Clear();
    long SegmentCount() const { return segments; }

    Rect ContentBounds() const override;
    bool HitsContent(Point local) const override;
    void PaintContent(cairo_t* cr) const override;

private:
    void DamageSegment(const Rect& drawn);
    Rect area;
    double pixelsPerUnit;
    cairo_surface_t* surface = nullptr;
    double thickness = 1;
    std::uint32_t color = 0;
    double lineAlpha = 1;
    Point pen;
    long segments = 0;
    Rect inked;  // bounds of everything drawn since the last clear
};

}  // namespace platform
