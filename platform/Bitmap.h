// A bitmap picture (a PNG of a movie). Pixels are shared between instances.
#pragma once

#include <memory>
#include <string>

#include "platform/DisplayObject.h"

namespace platform {

// An owned cairo image surface in premultiplied ARGB32.
class BitmapData {
public:
    explicit BitmapData(cairo_surface_t* surface);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;
    // Null with a debug-ready error when the file is missing or not a PNG.
    static std::shared_ptr<BitmapData> LoadPng(const std::string& path, std::string* error);
    int Width() const;
    int Height() const;
    // 0..255; 0 outside the picture.
    int AlphaAt(int x, int y) const;
    cairo_surface_t* Surface() const { return surface; }
    // A cairo surface of its own over the same read-only pixels, for drawing
    // on another thread: pixman's image reference counts are not atomic, so
    // two threads never share one surface. The caller destroys it.
    cairo_surface_t* NewViewOfPixels() const;

private:
    cairo_surface_t* surface;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data, double width = -1, double height = -1);
    ~Bitmap() override;
    const std::shared_ptr<BitmapData>& Data() const { return data; }

    Rect ContentBounds() const override;
    bool HitsContent(Point local) const override;
    void PaintContent(cairo_t* cr) const override;
    // Paints as PaintContent does, reading the pixels from `pixels` (a view
    // of this bitmap's data).
    void PaintPixels(cairo_t* cr, cairo_surface_t* pixels) const;

private:
    std::shared_ptr<BitmapData> data;
    double drawWidth, drawHeight;  // local size the picture is drawn at
};

}  // namespace platform
