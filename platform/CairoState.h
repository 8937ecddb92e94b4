// Small cairo helpers shared by everything that paints: a guard that saves
// and restores a context's state, and setting a matrix or an RGB colour.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

class CairoSavedState {
public:
    explicit CairoSavedState(cairo_t* cr) : cr(cr) { cairo_save(cr); }
    ~CairoSavedState() { cairo_restore(cr); }
    CairoSavedState(const CairoSavedState&) = delete;
    CairoSavedState& operator=(const CairoSavedState&) = delete;

private:
    cairo_t* cr;
};

inline void SetCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

inline void SetCairoColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace platform
