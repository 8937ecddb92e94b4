#include "platform/PictureCompositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/CairoState.h"
#include "platform/PicturePool.h"

namespace platform {
namespace {
// The compositor whose copies wait, on the thread that paints with it.
thread_local PictureCompositor* waitingOnThisThread = nullptr;
thread_local bool drawingPicture = false;
const cairo_user_data_key_t kWaitingCopiesKey{};
// A band of a flush: fewer pixels are not worth handing to a worker, and
// bands of at least this many rows.
constexpr double kMinBandPixels = 96.0 * 1024;
constexpr int kMinBandRows = 16;

bool WholePixels(const cairo_rectangle_t& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

// A clip list read without error, made of whole-pixel rectangles only.
bool AllWholePixels(const cairo_rectangle_list_t* clip) {
    bool whole = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < clip->num_rectangles; ++i) whole = WholePixels(clip->rectangles[i]);
    return whole;
}

pixman_format_code_t PixmanFormat(cairo_format_t format) {
    switch (format) {
        case CAIRO_FORMAT_ARGB32: return PIXMAN_a8r8g8b8;
        case CAIRO_FORMAT_RGB24: return PIXMAN_x8r8g8b8;
        default: return static_cast<pixman_format_code_t>(0);
    }
}

// An owned pixman image (or none).
class PixmanImage {
public:
    explicit PixmanImage(pixman_image_t* image) : image(image) {}
    ~PixmanImage() {
        if (image) pixman_image_unref(image);
    }
    PixmanImage(const PixmanImage&) = delete;
    PixmanImage& operator=(const PixmanImage&) = delete;
    pixman_image_t* Get() const { return image; }

private:
    pixman_image_t* image;
};

// A pixman image of its own over an image surface's pixels: pixman images
// are not shared between threads (their reference counts are not atomic).
pixman_image_t* NewViewOf(cairo_surface_t* surface) {
    const pixman_format_code_t format = PixmanFormat(cairo_image_surface_get_format(surface));
    if (!format) return nullptr;
    return pixman_image_create_bits(format, cairo_image_surface_get_width(surface),
                                    cairo_image_surface_get_height(surface),
                                    reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
                                    cairo_image_surface_get_stride(surface));
}

// The mask that fades a copy by `alpha` (none at 1): the solid colour cairo
// masks with when it paints with an alpha, so that both fade alike.
pixman_image_t* NewFadeMask(double alpha) {
    if (alpha >= 1) return nullptr;
    const pixman_color_t color{0, 0, 0, static_cast<std::uint16_t>(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 0.5)};
    return pixman_image_create_solid_fill(&color);
}

// The clip in output pixels; the caller destroys the list.
cairo_rectangle_list_t* ClipRectangles(cairo_t* cr) {
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    return cairo_copy_clip_rectangle_list(cr);
}

// Where copies onto the context's current target may go straight into its
// pixels: an image target, drawn with OVER, at a whole-pixel device offset.
bool PixelTarget(cairo_t* cr, cairo_surface_t*& target, int& shiftX, int& shiftY) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    target = cairo_get_group_target(cr);
    if (!target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_status(target) != CAIRO_STATUS_SUCCESS || !cairo_image_surface_get_data(target) ||
        !PixmanFormat(cairo_image_surface_get_format(target)))
        return false;
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY)) return false;
    shiftX = static_cast<int>(offsetX);
    shiftY = static_cast<int>(offsetY);
    return true;
}

// The clip as rectangles in the target's pixels, inside the picture at
// (x, y) and the target; false when the clip is not made of whole-pixel
// rectangles.
template <class Box>
bool ClipBoxes(cairo_t* cr, cairo_surface_t* target, int shiftX, int shiftY, int x, int y, int width, int height,
               std::vector<Box>& boxes) {
    cairo_rectangle_list_t* clip = ClipRectangles(cr);
    const bool usable = AllWholePixels(clip);
    if (usable) {
        const int targetWidth = cairo_image_surface_get_width(target);
        const int targetHeight = cairo_image_surface_get_height(target);
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clip->rectangles[i];
            const int left = std::max({x, static_cast<int>(r.x)}) + shiftX;
            const int top = std::max({y, static_cast<int>(r.y)}) + shiftY;
            const int right = std::min(x + width, static_cast<int>(r.x + r.width)) + shiftX;
            const int bottom = std::min(y + height, static_cast<int>(r.y + r.height)) + shiftY;
            const Box box{std::max(left, 0), std::max(top, 0), std::min(right, targetWidth),
                          std::min(bottom, targetHeight)};
            if (box.right > box.left && box.bottom > box.top) boxes.push_back(box);
        }
    }
    cairo_rectangle_list_destroy(clip);
    return usable;
}

void CompositeBox(pixman_image_t* source, pixman_image_t* mask, pixman_image_t* destination, int pictureX,
                  int pictureY, int left, int top, int right, int bottom) {
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, destination, left - pictureX, top - pictureY, 0, 0, left,
                             top, right - left, bottom - top);
}
}  // namespace

PictureCompositor::PictureCompositor(PicturePool* pool) : pool(pool) {}

PictureCompositor::~PictureCompositor() { Flush(); }

void PictureCompositor::BeforeDrawing() {
    if (waitingOnThisThread && !drawingPicture) waitingOnThisThread->Flush();
}

PictureCompositor::DrawingPicture::DrawingPicture() : was(drawingPicture) { drawingPicture = true; }

PictureCompositor::DrawingPicture::~DrawingPicture() { drawingPicture = was; }

void PictureCompositor::Composite(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) {
    if (sharing && pool && pool->Workers() > 0 && Defer(cr, picture, x, y, alpha)) return;
    BeforeDrawing();
    if (!CompositeWithPixman(cr, picture, x, y, alpha)) CompositeWithCairo(cr, picture, x, y, alpha);
}

Rect PictureCompositor::ClipArea(cairo_t* cr) {
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return Rect::FromEdges(x1, y1, x2, y2);
}

bool PictureCompositor::ClipIsWholePixels(cairo_t* cr) {
    cairo_rectangle_list_t* clip = ClipRectangles(cr);
    const bool whole = AllWholePixels(clip);
    cairo_rectangle_list_destroy(clip);
    return whole;
}

// Only copies onto a context's own target wait: a pushed group is composited
// by cairo at its pop, which nothing here sees.
bool PictureCompositor::Defer(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) {
    cairo_surface_t* into;
    int shiftX, shiftY;
    if (!PixelTarget(cr, into, shiftX, shiftY) || into != cairo_get_target(cr)) return false;
    if (context != cr || target != into) Flush();
    const std::size_t firstBox = boxes.size();
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    if (!ClipBoxes(cr, into, shiftX, shiftY, x, y, width, height, boxes)) {
        boxes.resize(firstBox);
        return false;
    }
    if (boxes.size() == firstBox) return true;  // nothing of it shows
    if (waiting.empty()) {
        // Waiting copies are done before the context goes (the painter reads
        // an effects layer right after destroying its context).
        if (cairo_set_user_data(cr, &kWaitingCopiesKey, this, [](void* compositor) {
                auto* self = static_cast<PictureCompositor*>(compositor);
                if (!self->context) return;  // flushed already
                self->context = nullptr;    // going: nothing may be set on it now
                self->CopyWaiting();
            }) != CAIRO_STATUS_SUCCESS) {
            boxes.resize(firstBox);
            return false;
        }
        context = cr;
        target = cairo_surface_reference(into);
        top = boxes[firstBox].top;
        bottom = boxes[firstBox].bottom;
        waitingOnThisThread = this;
    }
    for (std::size_t i = firstBox; i < boxes.size(); ++i) {
        top = std::min(top, boxes[i].top);
        bottom = std::max(bottom, boxes[i].bottom);
        waitingPixels += static_cast<double>(boxes[i].right - boxes[i].left) * (boxes[i].bottom - boxes[i].top);
    }
    waiting.push_back({cairo_surface_reference(picture), x + shiftX, y + shiftY, alpha, firstBox, boxes.size() - firstBox});
    return true;
}

void PictureCompositor::Flush() {
    if (waiting.empty()) return;
    cairo_t* was = context;
    context = nullptr;
    CopyWaiting();
    if (was) cairo_set_user_data(was, &kWaitingCopiesKey, nullptr, nullptr);
}

void PictureCompositor::CopyWaiting() {
    if (waiting.empty()) return;
    if (waitingOnThisThread == this) waitingOnThisThread = nullptr;
    cairo_surface_flush(target);
    const int rows = bottom - top;
    // Twice as many bands as threads, so that a worker the system holds back
    // delays the frame by a small band only.
    const double byPixels = waitingPixels / kMinBandPixels;
    const std::size_t parts = static_cast<std::size_t>(std::clamp(
        std::min(byPixels, static_cast<double>(rows / kMinBandRows)), 1.0, 2.0 * (pool->Workers() + 1)));
    pool->RunAll(parts, [&](std::size_t part) {
        const int bandTop = top + static_cast<int>(rows * part / parts);
        const int bandBottom = top + static_cast<int>(rows * (part + 1) / parts);
        CopyBand(bandTop, bandBottom);
    });
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_mark_dirty_rectangle(target, static_cast<int>(-offsetX), top - static_cast<int>(offsetY),
                                       cairo_image_surface_get_width(target), rows);
    for (const Copy& copy : waiting) cairo_surface_destroy(copy.picture);
    waiting.clear();
    boxes.clear();
    waitingPixels = 0;
    cairo_surface_destroy(target);
    target = nullptr;
}

// On any thread: the waiting copies, in order, within rows [bandTop, bandBottom).
void PictureCompositor::CopyBand(int bandTop, int bandBottom) const {
    PixmanImage destination(NewViewOf(target));
    if (!destination.Get()) return;
    for (const Copy& copy : waiting) {
        const int height = cairo_image_surface_get_height(copy.picture);
        if (copy.y >= bandBottom || copy.y + height <= bandTop) continue;
        PixmanImage source(NewViewOf(copy.picture));
        if (!source.Get()) continue;
        const PixmanImage fade(NewFadeMask(copy.alpha));
        for (std::size_t i = copy.firstBox; i < copy.firstBox + copy.boxCount; ++i) {
            const Box& box = boxes[i];
            const int boxTop = std::max(box.top, bandTop), boxBottom = std::min(box.bottom, bandBottom);
            if (boxBottom > boxTop)
                CompositeBox(source.Get(), fade.Get(), destination.Get(), copy.x, copy.y, box.left, boxTop, box.right,
                             boxBottom);
        }
    }
}

bool PictureCompositor::CompositeWithPixman(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) {
    cairo_surface_t* target;
    int shiftX, shiftY;
    if (!PixelTarget(cr, target, shiftX, shiftY)) return false;
    struct Edges {
        int left, top, right, bottom;
    };
    std::vector<Edges> clip;
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    if (!ClipBoxes(cr, target, shiftX, shiftY, x, y, width, height, clip)) return false;
    PixmanImage source(NewViewOf(picture));
    PixmanImage destination(NewViewOf(target));
    const PixmanImage fade(NewFadeMask(alpha));
    if (!source.Get() || !destination.Get() || (alpha < 1 && !fade.Get())) return false;
    cairo_surface_flush(target);
    for (const Edges& box : clip) {
        CompositeBox(source.Get(), fade.Get(), destination.Get(), x + shiftX, y + shiftY, box.left, box.top, box.right,
                     box.bottom);
        cairo_surface_mark_dirty_rectangle(target, box.left - shiftX, box.top - shiftY, box.right - box.left,
                                           box.bottom - box.top);
    }
    return true;
}

void PictureCompositor::CompositeWithCairo(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) {
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    if (alpha >= 1) {
        cairo_fill(cr);
        return;
    }
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
}

}  // namespace platform
