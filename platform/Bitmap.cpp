/*
 * Loads PNG pictures into pixel storage that several display objects can share, then draws and
 * hit-tests them at a size of their own. LoadPng hands out a BitmapData only once the pixels are
 * decoded and brought to ARGB32; a Bitmap holds a share of it and maps between its local size and
 * the pixel grid. Painting and hit tests both ask ContentBounds first, which is empty without
 * usable pixels, so the divisions by the picture's size come after that check.
 */
#include "platform/Bitmap.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/DrawingCache.h"
#include "platform/PictureCompositor.h"

namespace platform {
namespace {
// Hit tests read alpha bytes directly, so every picture is kept as ARGB32
// whatever format the PNG decoded to (opaque PNGs decode to RGB24).
cairo_surface_t* AsArgb32(cairo_surface_t* surface) {
    // Takes over the caller's reference: the surface comes back as it is or is destroyed once
    // copied, so the caller goes on with the result alone. A failed creation gives a cairo error
    // surface, on which the drawing calls do nothing; LoadPng finds it by its status.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) return surface;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(converted);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return converted;
}

bool Usable(cairo_surface_t* surface) {
    return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
}
}  // namespace

BitmapData::BitmapData(cairo_surface_t* surface) : surface(surface) {}

BitmapData::~BitmapData() {
    if (surface) cairo_surface_destroy(surface);
}

std::shared_ptr<BitmapData> BitmapData::LoadPng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<BitmapData> {
        if (error) *error = "picture " + path + ": " + why;
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through a non-null error surface, which still has to be
    // destroyed.
    const cairo_status_t status = cairo_surface_status(loaded);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return fail(std::string("not a readable PNG file (") + cairo_status_to_string(status) + ")");
    }
    loaded = AsArgb32(loaded);
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return fail("out of memory for the picture");
    }
    return std::make_shared<BitmapData>(loaded);
}

int BitmapData::Width() const { return Usable(surface) ? cairo_image_surface_get_width(surface) : 0; }

int BitmapData::Height() const { return Usable(surface) ? cairo_image_surface_get_height(surface) : 0; }

int BitmapData::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format == CAIRO_FORMAT_RGB24) return 255;
    if (format != CAIRO_FORMAT_ARGB32) return 0;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return 0;
    const int stride = cairo_image_surface_get_stride(surface);
    // Alpha is the top byte of the native-endian 32-bit pixel, so the shift works on either byte
    // order: 0x80400000 gives 128.
    std::uint32_t pixel;
    std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
                sizeof pixel);
    return static_cast<int>(pixel >> 24);
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, double width, double height) : data(std::move(data)) {
    // Read through this->data, since the parameter of the same name has been moved from. Each side
    // is chosen alone: a 200 by 100 picture with width 50 and height -1 is drawn 50 by 100.
    const double naturalWidth = this->data ? this->data->Width() : 0;
    const double naturalHeight = this->data ? this->data->Height() : 0;
    auto pick = [](double asked, double natural) { return std::isfinite(asked) && asked >= 0 ? asked : natural; };
    drawWidth = pick(width, naturalWidth);
    drawHeight = pick(height, naturalHeight);
}

Bitmap::~Bitmap() {
    DrawingCache::BeforeChange(*this);  // a worker may be drawing it
    DrawingCache::NoteDestroyed();
}

Rect Bitmap::ContentBounds() const {
    if (!data || data->Width() == 0 || data->Height() == 0) return {};
    return {0, 0, drawWidth, drawHeight};
}

// A picture 100 pixels wide drawn 50 wide maps local x 20 to pixel 40; x 50 would give 100 and is
// cut to 99.
bool Bitmap::HitsContent(Point local) const {
    const Rect bounds = ContentBounds();
    if (bounds.IsEmpty() || !bounds.Contains(local)) return false;
    // The point's pixel; the far edges belong to the last row and column.
    const int px = std::min(static_cast<int>(std::floor(local.x * data->Width() / drawWidth)), data->Width() - 1);
    const int py = std::min(static_cast<int>(std::floor(local.y * data->Height() / drawHeight)), data->Height() - 1);
    return data->AlphaAt(px, py) > 0;
}

cairo_surface_t* BitmapData::NewViewOfPixels() const {
    // Only reads the shared surface: its pixels are final once loaded.
    if (!Usable(surface)) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    // Cairo copies nothing here: the view borrows the pixels, so this BitmapData must outlive it.
    return cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface),
                                               cairo_image_surface_get_format(surface), Width(), Height(),
                                               cairo_image_surface_get_stride(surface));
}

void Bitmap::PaintContent(cairo_t* cr) const {
    PictureCompositor::BeforeDrawing();  // copies of pictures below it land first
    if (ContentBounds().IsEmpty()) return;
    PaintPixels(cr, data->Surface());
}

void Bitmap::PaintPixels(cairo_t* cr, cairo_surface_t* pixels) const {
    if (ContentBounds().IsEmpty()) return;
    cairo_save(cr);
    // After this scale one unit is one picture pixel, which is why the rectangle below is given in
    // pixels.
    cairo_scale(cr, drawWidth / data->Width(), drawHeight / data->Height());
    cairo_set_source_surface(cr, pixels, 0, 0);
    // The filter belongs to the source pattern, so it can only be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, data->Width(), data->Height());
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace platform
