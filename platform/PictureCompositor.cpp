#include "platform/PictureCompositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "platform/CairoState.h"

namespace platform {
namespace {
bool WholePixels(const cairo_rectangle_t& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

pixman_format_code_t PixmanFormat(cairo_format_t format) {
    switch (format) {
        case CAIRO_FORMAT_ARGB32: return PIXMAN_a8r8g8b8;
        case CAIRO_FORMAT_RGB24: return PIXMAN_x8r8g8b8;
        default: return static_cast<pixman_format_code_t>(0);
    }
}

struct PixmanImage {
    pixman_image_t* image;
    explicit PixmanImage(cairo_surface_t* surface)
        : image(PixmanFormat(cairo_image_surface_get_format(surface))
                    ? pixman_image_create_bits(PixmanFormat(cairo_image_surface_get_format(surface)),
                                               cairo_image_surface_get_width(surface),
                                               cairo_image_surface_get_height(surface),
                                               reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
                                               cairo_image_surface_get_stride(surface))
                    : nullptr) {}
    ~PixmanImage() {
        if (image) pixman_image_unref(image);
    }
    PixmanImage(const PixmanImage&) = delete;
    PixmanImage& operator=(const PixmanImage&) = delete;
};
}  // namespace

void PictureCompositor::Composite(cairo_t* cr, cairo_surface_t* picture, int x, int y) {
    if (!CompositeWithPixman(cr, picture, x, y)) CompositeWithCairo(cr, picture, x, y);
}

Rect PictureCompositor::ClipArea(cairo_t* cr) {
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return Rect::FromEdges(x1, y1, x2, y2);
}

bool PictureCompositor::CompositeWithPixman(cairo_t* cr, cairo_surface_t* picture, int x, int y) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_status(target) != CAIRO_STATUS_SUCCESS || !cairo_image_surface_get_data(target))
        return false;
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY)) return false;

    // The clip as rectangles in output pixels (the user space under the
    // identity matrix), or not at all when it is not made of rectangles.
    cairo_rectangle_list_t* clip;
    {
        CairoSavedState state(cr);
        cairo_identity_matrix(cr);
        clip = cairo_copy_clip_rectangle_list(cr);
    }
    bool usable = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; usable && i < clip->num_rectangles; ++i) usable = WholePixels(clip->rectangles[i]);
    if (!usable) {
        cairo_rectangle_list_destroy(clip);
        return false;
    }

    PixmanImage source(picture);
    PixmanImage destination(target);
    if (!source.image || !destination.image) {
        cairo_rectangle_list_destroy(clip);
        return false;
    }
    cairo_surface_flush(target);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const int targetWidth = cairo_image_surface_get_width(target),
              targetHeight = cairo_image_surface_get_height(target);
    const int shiftX = static_cast<int>(offsetX), shiftY = static_cast<int>(offsetY);
    for (int i = 0; i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        // In the target's pixels, inside the picture, the clip and the target.
        const int left = std::max(x, static_cast<int>(r.x)) + shiftX;
        const int top = std::max(y, static_cast<int>(r.y)) + shiftY;
        const int right = std::min(x + width, static_cast<int>(r.x + r.width)) + shiftX;
        const int bottom = std::min(y + height, static_cast<int>(r.y + r.height)) + shiftY;
        const int l = std::max(left, 0), t = std::max(top, 0);
        const int rr = std::min(right, targetWidth), b = std::min(bottom, targetHeight);
        if (rr <= l || b <= t) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, source.image, nullptr, destination.image, l - x - shiftX,
                                 t - y - shiftY, 0, 0, l, t, rr - l, b - t);
        cairo_surface_mark_dirty_rectangle(target, l - shiftX, t - shiftY, rr - l, b - t);
    }
    cairo_rectangle_list_destroy(clip);
    return true;
}

void PictureCompositor::CompositeWithCairo(cairo_t* cr, cairo_surface_t* picture, int x, int y) {
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    cairo_fill(cr);
}

}  // namespace platform
