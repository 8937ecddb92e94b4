// Frame costs of the platform: a full repaint of a busy screen, the frame of
// a drag (only the moved piece's area is repainted), pointer hit tests, and
// the stroke layer's paint cost as its segments grow, and a copy tray's
// panel scrolling under the window that clips it. The output is 1920 x
// 1080, the stage 1280 x 720. Run with --benchmark_repetitions=5 and read
// the medians.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <random>
#include <string>

#include "CourseTour.h"
#include "platform/DrawingCache.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/StrokeLayer.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr int kOutputWidth = 1920, kOutputHeight = 1080;

class Surface {
public:
    Surface() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kOutputWidth, kOutputHeight)) {}
    ~Surface() { cairo_surface_destroy(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* Get() const { return surface; }

private:
    cairo_surface_t* surface;
};

Shape& AddShape(Clip& parent, int kind, std::uint32_t color, double size) {
    auto shape = Make<Shape>();
    shape->BeginFill(color);
    shape->SetLineStyle(3, 0x222222);
    switch (kind % 4) {
        case 0: shape->DrawRoundRect(-size / 2, -size / 2, size, size, size / 5); break;
        case 1: shape->DrawCircle(0, 0, size / 2); break;
        case 2: shape->DrawPolygon({{0, -size / 2}, {size / 2, size / 2}, {-size / 2, size / 2}}); break;
        default: shape->DrawSvgPath("M -20 -10 C -20 -30 20 -30 20 -10 L 25 20 Q 0 35 -25 20 Z"); break;
    }
    shape->EndFill();
    return parent.Add(std::move(shape));
}

// A screen as busy as the busiest activity: a background, 100 pieces (a clip
// holding a drawing), 100 captions, 50 loose turned drawings and 25 turned
// clips with a drawing each: 401 display objects, about a third turned, a
// few tinted and one glowing.
struct BusyScreen {
    Stage stage;
    Clip* piece = nullptr;  // the one that is dragged

    BusyScreen() {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> x(40, 1240), y(40, 680);
        Clip& root = stage.Root();
        auto background = Make<Shape>();
        background->BeginFill(0xF4EEDD);
        background->DrawRect(0, 0, 1280, 720);
        background->EndFill();
        root.AddChild(std::move(background));
        for (int i = 0; i < 100; ++i) {
            auto clip = Make<Clip>();
            clip->SetName("btn" + std::to_string(i));
            clip->SetPosition({x(random), y(random)});
            if (i % 3 == 0) clip->SetRotation(i * 7 % 360 - 180);
            AddShape(*clip, i, 0x3366CC + static_cast<std::uint32_t>(i) * 0x010203, 60);
            Clip& added = root.Add(std::move(clip));
            if (i % 20 == 5) added.SetTint(0xFFCC00);
            if (i == 50) added.SetFilters({GlowFilter{0xFF0000, 1, 20, 20, 2, 1, false, false}});
            if (i == 10) piece = &added;
        }
        for (int i = 0; i < 100; ++i) {
            auto text = Make<Text>("label " + std::to_string(i), TextStyle{"Andika", 20.0 + i % 4 * 6, 0x202020});
            text->SetPosition({x(random), y(random)});
            if (i % 3 == 0) text->SetRotation(i * 11 % 360 - 180);
            root.AddChild(std::move(text));
        }
        for (int i = 0; i < 50; ++i) {
            Shape& shape = AddShape(root, i + 1, 0x66AA33, 40);
            shape.SetPosition({x(random), y(random)});
            shape.SetRotation(i * 13 % 360 - 180);
        }
        for (int i = 0; i < 25; ++i) {
            auto clip = Make<Clip>();
            clip->SetPosition({x(random), y(random)});
            clip->SetRotation(15 + i * 5);
            clip->SetScale(1.3);
            AddShape(*clip, i + 2, 0xCC6633, 50);
            root.AddChild(std::move(clip));
        }
    }
};

void FullRedraw(benchmark::State& state) {
    BusyScreen screen;
    Surface surface;
    Renderer renderer;
    renderer.RenderAll(screen.stage, surface.Get());  // layouts and outlines made once, as on screen
    renderer.RenderAll(screen.stage, surface.Get());  // and every picture kept
    const long drawnBefore = DrawingCache::Shared().PicturesDrawn();
    long frames = 0;
    for (auto _ : state) {
        renderer.RenderAll(screen.stage, surface.Get());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface.Get()));
        ++frames;
    }
    state.counters["pictures_drawn_per_frame"] =
        static_cast<double>(DrawingCache::Shared().PicturesDrawn() - drawnBefore) / std::max(frames, 1L);
    state.counters["cache_mb"] = static_cast<double>(DrawingCache::Shared().Bytes()) / (1 << 20);
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

// One pointer move of a drag and the frame that shows it: the piece moves a
// few pixels, the renderer repaints its old and new area only.
void DraggedPieceFrame(benchmark::State& state) {
    BusyScreen screen;
    Surface surface;
    Renderer renderer;
    renderer.Render(screen.stage, surface.Get());
    const Point start = screen.piece->LocalToStage({0, 0});
    screen.stage.PointerMove(start);
    screen.stage.PointerDown(start);
    screen.stage.StartDrag(*screen.piece);
    int step = 0;
    double repainted = 0;
    for (auto _ : state) {
        ++step;
        const double dx = 4 * (step % 50) - 100;
        screen.stage.PointerMove({start.x + 300 + dx, start.y + 200 + dx / 2});
        repainted += renderer.Render(screen.stage, surface.Get()).width;
    }
    benchmark::DoNotOptimize(repainted);
}
BENCHMARK(DraggedPieceFrame)->Unit(benchmark::kMicrosecond);

// Where a press would land, over points spread across the screen.
void PointerHitTest(benchmark::State& state) {
    BusyScreen screen;
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i) points.push_back({(i * 197) % 1280 + 0.5, (i * 131) % 720 + 0.5});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&screen.stage.PointerTargetAt(points[i++ % points.size()]));
    }
}
BENCHMARK(PointerHitTest)->Unit(benchmark::kMicrosecond);

// A copy tray of 50 pieces of 56 px in a panel three windows tall, clipped
// to its window and scrolled a few pixels per frame over the busy screen:
// the frame that shows one move of the finger, and a press on the tray.
struct ScrollingTray {
    BusyScreen screen;
    Clip* window = nullptr;
    Clip* panel = nullptr;
    ScrollingTray() {
        Clip& root = screen.stage.Root();
        auto cover = Make<Clip>();
        cover->SetPosition({980, 100});
        auto frame = Make<Shape>();
        frame->BeginFill(0xEEDDBB);
        frame->DrawRect(0, 0, 260, 500);
        frame->EndFill();
        cover->AddChild(std::move(frame));
        window = &root.Add(std::move(cover));
        auto tray = Make<Clip>();
        auto bg = Make<Shape>();
        bg->BeginFill(0xFFFFFF);
        bg->DrawRect(980, 100, 260, 1500);
        bg->EndFill();
        tray->AddChild(std::move(bg));
        for (int i = 0; i < 50; ++i) {
            auto piece = Make<Clip>();
            piece->SetPosition({1020 + (i % 3) * 80.0, 140 + (i / 3) * 84.0});
            AddShape(*piece, i, 0xAA3355 + static_cast<std::uint32_t>(i) * 0x000301, 56);
            tray->AddChild(std::move(piece));
        }
        panel = &root.Add(std::move(tray));
        panel->ClipToWindow(window);
    }
};

void ScrollingTrayFrame(benchmark::State& state) {
    ScrollingTray tray;
    Surface surface;
    Renderer renderer;
    renderer.Render(tray.screen.stage, surface.Get());
    int step = 0;
    double repainted = 0;
    for (auto _ : state) {
        tray.panel->SetY(-4.0 * (++step % 250));
        repainted += renderer.Render(tray.screen.stage, surface.Get()).width;
    }
    benchmark::DoNotOptimize(repainted);
}
BENCHMARK(ScrollingTrayFrame)->Unit(benchmark::kMicrosecond);

void ClippedTrayHitTest(benchmark::State& state) {
    ScrollingTray tray;
    tray.panel->SetY(-300);
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i) points.push_back({990 + (i * 37) % 250 + 0.5, 20 + (i * 53) % 680 + 0.5});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&tray.screen.stage.PointerTargetAt(points[i++ % points.size()]));
    }
}
BENCHMARK(ClippedTrayHitTest)->Unit(benchmark::kMicrosecond);

// Painting the drawing board's stroke layer after n segments. Every n draws
// the same picture, a zig-zag of 100 strokes across the whole board, cut
// into n segments in all: only the number of segments differs, not the
// pixels to composite.
void StrokeLayerFrame(benchmark::State& state) {
    StrokeLayer layer(Rect{0, 0, 1280, 720}, 1.5);
    layer.SetLineStyle(8, 0x3366CC);
    const long legs = 100, piecesPerLeg = std::max(1L, static_cast<long>(state.range(0)) / legs);
    layer.MoveTo(0, 0);
    for (long leg = 0; leg < legs; ++leg) {
        const Point from{leg % 2 ? 1280.0 : 0.0, leg * 7.2}, to{leg % 2 ? 0.0 : 1280.0, (leg + 1) * 7.2};
        for (long piece = 1; piece <= piecesPerLeg; ++piece) {
            const double t = static_cast<double>(piece) / piecesPerLeg;
            layer.LineTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
    }
    Surface surface;
    cairo_t* cr = cairo_create(surface.Get());
    cairo_scale(cr, 1.5, 1.5);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        Renderer::PaintObject(cr, layer);
        cairo_surface_flush(surface.Get());
    }
    cairo_destroy(cr);
    state.counters["segments"] = static_cast<double>(layer.SegmentCount());
}
BENCHMARK(StrokeLayerFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One caption drawn straight from its layout (no kept picture), at 1.5 times
// the stage size: 0 upright, 1 turned by a fixed angle, 2 turned by a new
// angle every frame (as while a piece turns).
void TextPaint(benchmark::State& state) {
    Text text("label 42", TextStyle{"Andika", 26, 0x202020});
    Surface surface;
    cairo_t* cr = cairo_create(surface.Get());
    int frame = 0;
    for (auto _ : state) {
        const double turn = state.range(0) == 0 ? 0 : state.range(0) == 1 ? 33 : 33 + (frame++ % 3600) * 0.1;
        text.SetRotation(turn);
        text.SetPosition({600, 300});
        cairo_identity_matrix(cr);
        cairo_scale(cr, 1.5, 1.5);
        Renderer::PaintObject(cr, text);
    }
    cairo_destroy(cr);
}
BENCHMARK(TextPaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}  // namespace

// The picture cache at rest on the idle index, at 1280 x 720 and at 1920 x
// 1080: the index shown and animated for five seconds, rendered every
// frame as the window does, then left alone for half a second. Reports the
// kept pictures' bytes and the one-frame pictures' memory still resident.
void PictureCacheAtIdleIndex(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 9 / 16;
    for (auto _ : state) {
        bench::CourseSession course;
        if (!course.Started()) {
            state.SkipWithError(course.Failure().c_str());
            return;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        Renderer renderer;
        Stage& stage = course.GetStage();
        for (int frame = 0; frame < 5 * 60; ++frame) {
            stage.Advance(stage.FrameInterval());
            renderer.Render(stage, surface);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        state.counters["cache_kb"] = static_cast<double>(DrawingCache::Shared().Bytes()) / 1024;
        state.counters["frame_pictures_kb"] = static_cast<double>(DrawingCache::Shared().FramePictureBytes()) / 1024;
        state.counters["rss_mb"] = bench::ResidentMb();
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(PictureCacheAtIdleIndex)->Arg(1280)->Arg(1920)->Iterations(1)->Unit(benchmark::kMillisecond);
