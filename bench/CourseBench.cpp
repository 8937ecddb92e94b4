// The real screens of lessons 1 and 2, headless. First frames: each screen
// is opened in turn, as a child would walk the lesson, and its first render
// at 1920 x 1080 is timed (the picture of the previous screen kept, as in
// the window, so the time is what the new screen costs); the median and the
// worst over the screens are reported, the target being under 30 ms each.
// Soak: 1 000 round trips from the index through every screen of lesson 1;
// resident memory at the start and at the end should be the same.
//   pinwheel-bench --benchmark_filter=Course
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "CourseTour.h"
#include "platform/DrawingCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kOutputWidth = 1920, kOutputHeight = 1080;

void BM_CourseFirstFramesOfLessons1And2(benchmark::State& state) {
    std::vector<double> firstFrames;
    std::string worstScreen;
    for (auto _ : state) {
        bench::CourseSession course;
        if (!course.Started()) {
            state.SkipWithError(course.Failure().c_str());
            return;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kOutputWidth, kOutputHeight);
        platform::Renderer renderer;
        renderer.Render(course.GetStage(), surface);
        double worst = 0;
        for (const auto& [card, games] : {std::pair{0, 4}, std::pair{1, 7}}) {
            for (const bench::TourStep& step : bench::LessonTour(card, games)) {
                if (!course.Run(step.script)) {
                    cairo_surface_destroy(surface);
                    state.SkipWithError(course.Failure().c_str());
                    return;
                }
                const auto start = Clock::now();
                renderer.Render(course.GetStage(), surface);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (step.screen.empty()) continue;
                firstFrames.push_back(ms);
                if (ms > worst) {
                    worst = ms;
                    worstScreen = step.screen;
                }
            }
        }
        cairo_surface_destroy(surface);
    }
    std::sort(firstFrames.begin(), firstFrames.end());
    if (firstFrames.empty()) return;
    state.counters["screens"] = static_cast<double>(firstFrames.size());
    state.counters["median_ms"] = firstFrames[firstFrames.size() / 2];
    state.counters["worst_ms"] = firstFrames.back();
    state.SetLabel("worst: " + worstScreen);
}
BENCHMARK(BM_CourseFirstFramesOfLessons1And2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CourseSoakLesson1RoundTrips(benchmark::State& state) {
    const int trips = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::CourseSession course;
        if (!course.Started()) {
            state.SkipWithError(course.Failure().c_str());
            return;
        }
        std::string tour;
        for (const bench::TourStep& step : bench::LessonTour(0, 4)) tour += step.script;
        // The first trip fills the caches that every later one reuses.
        if (!course.Run(tour)) {
            state.SkipWithError(course.Failure().c_str());
            return;
        }
        const double startMb = bench::ResidentMb();
        double peakMb = startMb;
        for (int trip = 1; trip < trips; ++trip) {
            if (!course.Run(tour)) {
                state.SkipWithError(course.Failure().c_str());
                return;
            }
            peakMb = std::max(peakMb, bench::ResidentMb());
            if (trip % 100 == 0) std::fprintf(stderr, "soak: %d round trips, %.1f MB resident\n", trip, bench::ResidentMb());
        }
        state.counters["rss_start_mb"] = startMb;
        state.counters["rss_end_mb"] = bench::ResidentMb();
        state.counters["rss_peak_mb"] = peakMb;
        state.counters["changed_held"] = static_cast<double>(course.GetStage().ChangedObjectsHeld());
    }
}
// One frame of a drag on lesson 1's first exploration at 1920 x 1080: the
// piece follows a zig-zag, moved as the window moves it (once per frame, to
// the last of the moves that came since the last frame), then the stage
// ticks and renders. The first argument is how many of the zig-zag's moves
// pass a frame: 1 for a slow hand, 4 for bench/window-cpu.sh's drag (95
// moves a second at 24 frames a second). With the second argument set, the
// bench sleeps between frames (untimed) as the window does, so the frame
// finds its caches cold as there. The 120-iteration runs measure the 5 s of
// the script's drag from its first frame, warm-up of the backdrop included.
void BM_CourseDragFrameOnLesson1Exploration(benchmark::State& state) {
    bench::CourseSession course;
    if (!course.Started() || !course.Run("click btn0\nwait 500\nclick a2\nwait 6000\n")) {
        state.SkipWithError(course.Failure().c_str());
        return;
    }
    platform::Stage& stage = course.GetStage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kOutputWidth, kOutputHeight);
    platform::Renderer renderer;
    renderer.Render(stage, surface);
    // The child looks at the screen before the drag: two beats of the
    // speaker's pulse are painted, so its looks are kept as in the window.
    for (int frame = 0; frame < 100; ++frame) {
        stage.Advance(stage.FrameInterval());
        renderer.Render(stage, surface);
    }
    if (!course.Run("press 265 525\ntick\n")) {
        cairo_surface_destroy(surface);
        state.SkipWithError(course.Failure().c_str());
        return;
    }
    const long drawnBefore = platform::DrawingCache::Shared().PicturesDrawn();
    const int movesPerFrame = static_cast<int>(state.range(0));
    int i = 0;
    long tilesTaken = 0;
    for (auto _ : state) {
        ++i;
        const int move = i * movesPerFrame;
        const int phase = move % 40;
        const double x = 200 + (phase < 20 ? phase : 40 - phase) * 40, y = 260 + (move * 7) % 160;
        if (state.range(1)) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(41));
            state.ResumeTiming();
        }
        stage.PointerMove({x, y});
        stage.Advance(stage.FrameInterval());
        renderer.Render(stage, surface);
        tilesTaken += renderer.BackdropTilesTaken();
    }
    state.counters["tiles_taken_per_frame"] = static_cast<double>(tilesTaken) / std::max(1, i);
    state.counters["pictures_drawn_per_frame"] =
        static_cast<double>(platform::DrawingCache::Shared().PicturesDrawn() - drawnBefore) / std::max(1, i);
    state.counters["cache_mb"] = static_cast<double>(platform::DrawingCache::Shared().Bytes()) / (1 << 20);
    // What keeps the tick's walks running during the drag.
    state.counters["clips_advancing"] = static_cast<double>(platform::Clip::ClipsThatMayAdvance());
    state.counters["frame_tick_listeners"] = static_cast<double>(platform::DisplayObject::FrameTickListeners());
    stage.PointerUp(stage.PointerPosition());
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_CourseDragFrameOnLesson1Exploration)
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseDragFrameOnLesson1Exploration)
    ->Args({4, 1})
    ->Args({4, 0})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CourseSoakLesson1RoundTrips)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
