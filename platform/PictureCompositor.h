// Copies a picture onto a cairo context's target at whole output pixels.
// Under a clip of whole-pixel rectangles (every clip of the painter but a
// turned one) the copy is one pixman composite per rectangle, without
// cairo's per-call state and pattern set-up; otherwise cairo composites it.
// Both give the same pixels: cairo itself composites an image at whole
// pixels with the same pixman operation.
#pragma once

#include <cairo.h>

#include "platform/Geometry.h"

namespace platform {

class PictureCompositor {
public:
    // `picture` is an ARGB32 image surface; (x, y) is where its top left
    // corner lies, in output pixels.
    static void Composite(cairo_t* cr, cairo_surface_t* picture, int x, int y);
    // The part of the output, in output pixels, that the context may paint.
    static Rect ClipArea(cairo_t* cr);

private:
    static bool CompositeWithPixman(cairo_t* cr, cairo_surface_t* picture, int x, int y);
    static void CompositeWithCairo(cairo_t* cr, cairo_surface_t* picture, int x, int y);
};

}  // namespace platform
