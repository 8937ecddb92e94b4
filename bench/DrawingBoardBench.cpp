// Frame cost of a drawing screen (frame tick + render of what changed) while
// the child draws, with few and with very many stroke segments on the board.
// The stroke layer keeps its pixels, so the two should cost about the same.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "Pinwheel/Games/DrawingBoard.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

namespace {

platform::Clip& AddRectClip(platform::Clip& parent, const std::string& name, double x, double y, double w, double h,
                            std::uint32_t color, int frames = 1) {
    auto clip = platform::Make<platform::Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    if (frames > 1) {
        auto timeline = std::make_shared<platform::Timeline>();
        timeline->frameCount = frames;
        clip->SetTimeline(timeline);
        clip->Stop();
    }
    auto shape = platform::Make<platform::Shape>();
    shape->BeginFill(color);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

// A drawing screen as the movies lay it out: a board, the colour board and
// the thickness buttons beside it, and the pen.
struct DrawingScreen {
    platform::Stage stage;
    platform::Clip* screen = nullptr;
    Pinwheel::Games::DrawingBoard board;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    platform::Renderer renderer;
    long step = 0;

    DrawingScreen() {
        screen = &stage.Root().Add(platform::Make<platform::Clip>());
        AddRectClip(*screen, "background", 0, 0, 1280, 720, 0xFFF4DD);
        AddRectClip(*screen, "mcBoard", 40, 40, 1000, 640, 0xFFFFFF);
        platform::Clip& colors = AddRectClip(*screen, "mcColorBoard", 1080, 40, 160, 300, 0xCCCCCC);
        for (int i = 0; i < 4; ++i)
            AddRectClip(colors, "btnC" + std::to_string(i), 20, 20 + 70.0 * i, 120, 50, 0x888888, 2);
        platform::Clip& region = AddRectClip(*screen, "region", 1080, 380, 160, 300, 0xCCCCCC);
        for (int i = 1; i <= 4; ++i)
            AddRectClip(region, "btnL" + std::to_string(i), 20, 20 + 70.0 * (i - 1), 120, 50, 0x888888, 2);
        AddRectClip(*screen, "mcPen", 0, 0, 12, 12, 0x333333, 5);
        board.InitDrawWithTools(*screen, 2);
        renderer.Render(stage, surface);  // the first picture paints everything
    }
    ~DrawingScreen() { cairo_surface_destroy(surface); }

    // The pointer position of the n-th frame: a hand moving about 8 pixels
    // a frame along a curve that sweeps the whole board.
    static platform::Point PointerAt(long n) {
        const double t = static_cast<double>(n) * 0.004;
        return {540 + 470 * std::sin(3 * t), 360 + 290 * std::sin(4 * t + 0.5)};
    }
    void Press() {
        stage.PointerMove(PointerAt(step));
        stage.Tick();
        stage.PointerDown(PointerAt(step));
    }
    // One frame of drawing: the pointer moves, the tick reads it, the next
    // move draws to it. Two segments per frame (the first repeats the point).
    void Draw() {
        ++step;
        stage.PointerMove(PointerAt(step));
        stage.Tick();
        stage.PointerMove(PointerAt(step));
    }
    // One measured frame: the hand goes back and forth over the end of the
    // stroke, so the drawing keeps the size it had when measuring began.
    void Frame() {
        const platform::Point p = PointerAt(step + (frame++ % 2 == 0 ? -1 : 0));
        stage.PointerMove(p);
        stage.Tick();
        stage.PointerMove(p);
        renderer.Render(stage, surface);
    }
    long frame = 0;
};

void BM_DrawingBoardFrame(benchmark::State& state) {
    DrawingScreen drawing;
    drawing.Press();
    const long wanted = state.range(0);
    while (drawing.board.Strokes()->SegmentCount() < wanted) drawing.Draw();
    drawing.renderer.Render(drawing.stage, drawing.surface);
    for (auto _ : state) drawing.Frame();
    state.counters["segments"] = static_cast<double>(drawing.board.Strokes()->SegmentCount());
}
BENCHMARK(BM_DrawingBoardFrame)
    ->Arg(100)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
