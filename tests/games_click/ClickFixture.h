// Small screens for the click, colouring, drawing and linking templates: a
// stage whose root holds one screen clip at the origin, buttons made of a
// filled rectangle with a number of frames, and pointer input as a child
// gives it.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Pinwheel/Common.h"
#include "platform/Clip.h"
#include "platform/Debug.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

namespace clickfixture {

// A timeline of n empty frames, as a movie gives a clip.
inline std::shared_ptr<platform::Timeline> FrameTimeline(int n) {
    auto timeline = std::make_shared<platform::Timeline>();
    timeline->frameCount = n;
    return timeline;
}

// A clip named `name` at (x, y) holding a w x h rectangle at its origin,
// with `frames` frames, stopped on frame 1.
inline platform::Clip& AddButton(platform::Clip& parent, const std::string& name, double x, double y,
                                 int frames = 2, double w = 40, double h = 40, std::uint32_t color = 0x3366CC) {
    auto clip = platform::Make<platform::Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    if (frames > 1) {
        clip->SetTimeline(FrameTimeline(frames));
        clip->Stop();
    }
    auto shape = platform::Make<platform::Shape>();
    shape->BeginFill(color);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

// A clip named `name` at (x, y) holding one shape that draw fills in.
template <class Draw>
platform::Clip& AddClipWith(platform::Clip& parent, const std::string& name, double x, double y, Draw draw) {
    auto clip = platform::Make<platform::Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    auto shape = platform::Make<platform::Shape>();
    draw(*shape);
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

// The centre of a button made by AddButton, in stage coordinates.
inline platform::Point Centre(const platform::DisplayObject& clip) {
    const platform::Rect box = clip.Bounds();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// The stage rendered once at its own size, read pixel by pixel.
class Picture {
public:
    explicit Picture(platform::Stage& stage)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(stage.Width()),
                                             static_cast<int>(stage.Height()))) {
        platform::Renderer renderer;
        renderer.RenderAll(stage, surface);
        cairo_surface_flush(surface);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // 0xAARRGGBB (premultiplied) of the pixel holding the stage point.
    std::uint32_t At(platform::Point p) const {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
            y >= cairo_image_surface_get_height(surface))
            return 0;
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    std::uint32_t Rgb(platform::Point p) const { return At(p) & 0xFFFFFF; }
    static int Red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
    static int Green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
    static int Blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

private:
    cairo_surface_t* surface;
};

class Screen : public ::testing::Test {
protected:
    Screen() {
        Pinwheel::Common::ResetForTests();
        stage = std::make_unique<platform::Stage>();
        auto clip = platform::Make<platform::Clip>();
        clip->SetName("screen");
        screen = &stage->Root().Add(std::move(clip));
    }
    ~Screen() override {
        stage.reset();
        Pinwheel::Common::ResetForTests();
    }

    platform::Clip& Button(const std::string& name, double x, double y, int frames = 2, double w = 40, double h = 40,
                           std::uint32_t color = 0x3366CC) {
        return AddButton(*screen, name, x, y, frames, w, h, color);
    }
    // Buttons prefix + first .. prefix + (first + count - 1) in a row, 50 apart.
    std::vector<platform::Clip*> Row(const std::string& prefix, int count, double y, int frames = 2, int first = 0) {
        std::vector<platform::Clip*> row;
        for (int i = 0; i < count; ++i)
            row.push_back(&Button(prefix + std::to_string(first + i), 10 + 50.0 * i, y, frames));
        return row;
    }
    void Click(const platform::DisplayObject& target) { ClickAt(Centre(target)); }
    void ClickAt(platform::Point p) {
        stage->PointerMove(p);
        stage->PointerDown(p);
        stage->PointerUp(p);
    }
    platform::Clip& Named(const std::string& name) { return *screen->ClipByName(name); }
    static std::vector<int> Frames(const std::vector<platform::Clip*>& clips) {
        std::vector<int> frames;
        for (const platform::Clip* clip : clips) frames.push_back(clip->CurrentFrame());
        return frames;
    }

    std::unique_ptr<platform::Stage> stage;
    platform::Clip* screen = nullptr;
};

}  // namespace clickfixture
