// Pictures for the render tests: an owned output surface, pixel reads in
// plain 0xRRGGBB, and the check that a kept picture equals a fresh one.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Fixture.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace fixture {

class Picture {
public:
    Picture(int width, int height) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    explicit Picture(cairo_surface_t* adopted) : surface(adopted) {}
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    cairo_surface_t* Surface() const { return surface; }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }

    // Premultiplied ARGB as cairo keeps it; the tests draw over opaque ground.
    std::uint32_t Argb(int x, int y) const {
        cairo_surface_flush(surface);
        std::uint32_t p;
        std::memcpy(&p, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4,
                    sizeof p);
        return p;
    }
    std::uint32_t Rgb(int x, int y) const { return Argb(x, y) & 0xFFFFFF; }
    int Alpha(int x, int y) const { return static_cast<int>(Argb(x, y) >> 24); }

    void Fill(std::uint32_t rgb) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }

    // Number of pixels in the rectangle whose colour is not `rgb`.
    int CountOther(int x0, int y0, int x1, int y1, std::uint32_t rgb) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += Rgb(x, y) != rgb;
        return count;
    }

private:
    cairo_surface_t* surface;
};

// Every channel within `tolerance` of the expected colour.
inline ::testing::AssertionResult ColorNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[80];
            std::snprintf(text, sizeof text, "colour %06X, expected %06X", actual & 0xFFFFFFu, expected & 0xFFFFFFu);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// Pixels that differ by more than `tolerance` in any channel.
inline int DifferentPixels(const Picture& a, const Picture& b, int tolerance = 2) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += !ColorNear(a.Argb(x, y), b.Argb(x, y), tolerance);
    return count;
}

// The stage drawn afresh, every drawing rasterised directly (no kept
// pictures of drawings, no damage), to compare a kept picture with. The
// picture has the stage's shape, so there are no bars.
inline void ExpectSameAsFullRepaint(platform::Stage& stage, const Picture& kept, const std::string& what) {
    Picture fresh(kept.Width(), kept.Height());
    fresh.Fill(0xFFFFFF);
    cairo_t* cr = cairo_create(fresh.Surface());
    cairo_scale(cr, kept.Width() / stage.Width(), kept.Height() / stage.Height());
    platform::Renderer::PaintObject(cr, stage.Root());
    cairo_destroy(cr);
    EXPECT_EQ(DifferentPixels(kept, fresh), 0) << what;
}

}  // namespace fixture
