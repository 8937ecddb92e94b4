#include "platform/StrokeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Debug.h"
#include "platform/PictureCompositor.h"
#include "platform/Stage.h"

namespace platform {
namespace {
constexpr double kDefaultPixelsPerUnit = 1.5;
// Largest raster side; a bigger area gets fewer pixels per unit instead of a
// raster that cairo cannot make.
constexpr double kMaxRasterSide = 8192;

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

StrokeLayer::StrokeLayer(Rect area, double pixelsPerUnit) : area(area), pixelsPerUnit(pixelsPerUnit) {
    if (!Finite(area.x, area.y) || !Finite(area.width, area.height) || area.IsEmpty()) {
        Debug("stroke layer: the drawing area must have a positive size; using the whole stage");
        this->area = {0, 0, 1280, 720};
    }
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) this->pixelsPerUnit = kDefaultPixelsPerUnit;
    const double side = std::max(this->area.width, this->area.height) * this->pixelsPerUnit;
    if (side > kMaxRasterSide) {
        Debug("stroke layer: the drawing area is too large for its raster; strokes are kept at a lower resolution");
        this->pixelsPerUnit = kMaxRasterSide / std::max(this->area.width, this->area.height);
    }
}

StrokeLayer::~StrokeLayer() {
    if (surface) cairo_surface_destroy(surface);
}

void StrokeLayer::SetLineStyle(double thickness, std::uint32_t color, double alpha) {
    this->thickness = std::isfinite(thickness) ? std::max(thickness, 0.0) : 1;
    this->color = color & 0xFFFFFF;
    lineAlpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1;
}

void StrokeLayer::MoveTo(double x, double y) {
    if (!Finite(x, y)) {
        Debug("stroke layer: MoveTo to a point that is not a number; the pen stays");
        return;
    }
    pen = {x, y};
}

void StrokeLayer::LineTo(double x, double y) {
    if (!Finite(x, y)) {
        Debug("stroke layer: LineTo to a point that is not a number; no segment drawn");
        return;
    }
    const Point from = pen;
    pen = {x, y};
    ++segments;
    // The raster is made on the first stroke: a board that is never drawn on
    // costs no memory.
    if (!surface) {
        const int width = static_cast<int>(std::ceil(area.width * pixelsPerUnit));
        const int height = static_cast<int>(std::ceil(area.height * pixelsPerUnit));
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            Debug("stroke layer: cannot make the raster for strokes; nothing is drawn");
            cairo_surface_destroy(surface);
            surface = nullptr;
            return;
        }
    }
    // Thickness 0 is the thinnest visible line, one raster pixel.
    const double width = thickness > 0 ? thickness : 1 / pixelsPerUnit;
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cr, -area.x, -area.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          lineAlpha);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, pen.x, pen.y);
    cairo_stroke(cr);
    cairo_destroy(cr);

    // One raster pixel more on every side for anti-aliasing.
    const double reach = width / 2 + 1 / pixelsPerUnit;
    const Rect segment = Rect::FromEdges(std::min(from.x, pen.x) - reach, std::min(from.y, pen.y) - reach,
                                         std::max(from.x, pen.x) + reach, std::max(from.y, pen.y) + reach);
    const Rect drawn = segment.Intersected(area);
    if (drawn.IsEmpty()) return;
    inked = inked.United(drawn);
    DamageSegment(drawn);
}

void StrokeLayer::DamageSegment(const Rect& drawn) {
    // Only the new segment needs repainting, not the whole inked area: the
    // cost of a frame stays that of one segment however much is drawn.
    Stage* stage = GetStage();
    if (!stage) return;
    const Rect onStage = LocalToStageMatrix().ApplyBounds(drawn);
    stage->AddDamage(onStage);
    // Where the layer (and each ancestor) was painted grows with the ink, so
    // that moving or removing them later repaints every stroke's place.
    for (DisplayObject* node = this; node; node = node->Parent())
        if (node->paintedLastFrame) node->lastPaintedBounds = node->lastPaintedBounds.United(onStage);
}

void StrokeLayer::Clear() {
    pen = {};
    segments = 0;
    if (!inked.IsEmpty()) Changed();
    inked = {};
    // Dropping the raster frees its memory; the next stroke makes a clean one.
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
}

Rect StrokeLayer::ContentBounds() const { return inked; }

bool StrokeLayer::HitsContent(Point local) const {
    if (!surface || inked.IsEmpty() || !inked.Contains(local)) return false;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int px = static_cast<int>(std::floor((local.x - area.x) * pixelsPerUnit));
    const int py = static_cast<int>(std::floor((local.y - area.y) * pixelsPerUnit));
    if (px < 0 || py < 0 || px >= width || py >= height) return false;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::uint32_t pixel;
    std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(py) * cairo_image_surface_get_stride(surface) + px * 4,
                sizeof pixel);
    return (pixel >> 24) > 0;
}

void StrokeLayer::PaintContent(cairo_t* cr) const {
    PictureCompositor::BeforeDrawing();  // copies of pictures below it land first
    if (!surface || inked.IsEmpty()) return;
    // Only the inked part of the raster is composited: the cost follows the
    // area drawn on, never the number of segments.
    cairo_save(cr);
    cairo_rectangle(cr, inked.x, inked.y, inked.width, inked.height);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace platform
