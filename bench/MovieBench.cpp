// Opening a movie: reading and checking a file of 300 symbols and 2 000
// timeline children, building its display objects, and opening it the way
// a holder does (file to built root), then with a first full render. The
// target is an open in a few ms. The real screens of lessons 1 and 2 and
// the index are opened too, each the way its holder opens it, read in one
// pass (argument 0) and through a JSON document (1, the way every file was
// read before). Run with --benchmark_repetitions=10 and read the medians.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "CourseTour.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/movie/MovieBuilder.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieWriter.h"

using namespace platform;
using namespace platform::movie;

namespace {
constexpr int kSymbols = 300;
constexpr int kChildren = 2000;
constexpr const char* kFile = "bench.movie.json";

Child Placed(std::variant<ShapeItem, TextItem, ImageItem, InstanceItem> content, std::string name, double x, double y) {
    Child child;
    child.name = std::move(name);
    child.content = std::move(content);
    Keyframe key;
    key.x = x;
    key.y = y;
    child.keys.push_back(key);
    return child;
}

ShapeItem Drawing(int kind, std::uint32_t color) {
    ShapeItem shape;
    shape.fill = FillStyle{color, 1};
    shape.stroke = LineStyle{3, 0x222222, 1};
    switch (kind % 4) {
        case 0: shape.kind = ShapeItem::Kind::RoundRect, shape.rect = {-40, -30, 80, 60}, shape.radius = 12; break;
        case 1: shape.kind = ShapeItem::Kind::Ellipse, shape.rect = {-30, -30, 60, 60}; break;
        case 2: shape.kind = ShapeItem::Kind::Polygon, shape.points = {{0, -30}, {30, 30}, {-30, 30}}; break;
        default: shape.kind = ShapeItem::Kind::Path, shape.path = "M -20 -10 C -20 -30 20 -30 20 -10 L 25 20 Q 0 35 -25 20 Z"; break;
    }
    return shape;
}

// 299 library symbols (pieces of 2 frames with a few drawings, a caption and
// a hint; every tenth one animated over 12 frames) and a screen root of 24
// frames that places them: 2 000 timeline children in all.
Movie BenchMovie() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(40, 1240), y(40, 680);
    Movie movie;
    movie.root = "screen";
    Symbol screen;
    screen.id = "screen";
    screen.frames = 24;
    screen.layers.push_back({"back", {Placed(ShapeItem{ShapeItem::Kind::Rect, "", {0, 0, 1280, 720}, 0, {}, FillStyle{0xFFF4D6, 1}, {}}, "", 0, 0)}});
    screen.layers.push_back({"pieces", {}});
    movie.symbols.push_back(screen);
    int children = 1;
    for (int s = 1; s < kSymbols; ++s) {
        Symbol piece;
        piece.id = "Piece" + std::to_string(s);
        piece.frames = s % 10 == 0 ? 12 : 2;
        piece.labels = {{"off", 1}, {"on", 2}};
        piece.actions = {{1, Action::Kind::Stop, "", 0}};
        piece.data = {{"hint", {{"number", s % 10}}}};
        std::vector<Child> parts;
        for (int d = 0; d < 4; ++d) parts.push_back(Placed(Drawing(s + d, 0x3366CC + 0x1111 * d), "", d * 6.0, d * 4.0));
        parts.push_back(Placed(TextItem{std::to_string(s % 10), TextStyle{"Andika", 28, 0x222222, true, TextAlign::Center}, 60},
                               "txt", -30, -18));
        if (piece.frames > 2) {
            parts.back().keys = {Keyframe{1, -30, -18, 1, 1, 0, 0, 1, true, true}, Keyframe{12, -30, -40, 1.5, 1.5, 20, 0, 0.5, true, false}};
        }
        children += static_cast<int>(parts.size());
        piece.layers.push_back({"main", std::move(parts)});
        movie.symbols.push_back(std::move(piece));
    }
    auto& placed = movie.symbols[0].layers[1].children;
    for (int i = 0; children < kChildren; ++i, ++children) {
        Child child = Placed(InstanceItem{"Piece" + std::to_string(1 + i % (kSymbols - 1))}, "mc" + std::to_string(i), x(random), y(random));
        child.data = {{"hint", {{"slot", i}}}};
        placed.push_back(std::move(child));
    }
    return movie;
}

struct BenchFiles {
    std::string folder;
    std::string text;
    Movie movie;
    BenchFiles() : movie(BenchMovie()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pinwheel-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : ".";
        text = MovieWriter::Write(movie);
        std::ofstream(folder + "/" + kFile, std::ios::binary) << text;
    }
    ~BenchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

BenchFiles& Files() {
    static BenchFiles files;
    return files;
}

Owner<Clip> Build(const Movie& movie, MovieSource source) {
    MovieBuilder builder(PathResolver(Files().folder), kFile, std::make_shared<MovieScope>());
    auto root = builder.Build(movie, source);
    if (!root) std::abort();
    return root.Take();
}

int CountObjects(const DisplayObject& object) {
    int count = 1;
    if (const auto* children = object.ChildList())
        for (const auto& child : *children) count += CountObjects(*child);
    return count;
}

void MovieParse(benchmark::State& state) {
    const std::string& text = Files().text;
    for (auto _ : state) {
        auto movie = MovieReader::Parse(text, kFile);
        if (!movie) std::abort();
        benchmark::DoNotOptimize(movie->symbols.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(MovieParse)->Unit(benchmark::kMillisecond);

void MovieWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MovieWriter::Write(Files().movie));
}
BENCHMARK(MovieWrite)->Unit(benchmark::kMillisecond);

void MovieBuild(benchmark::State& state) {
    int objects = 0;
    for (auto _ : state) {
        Owner<Clip> root = Build(Files().movie, MovieSource::Code);  // checked, as movies made in code are
        state.PauseTiming();
        objects = CountObjects(*root);
        root.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(MovieBuild)->Unit(benchmark::kMillisecond);

// What a holder does at its load tick: the file read, checked and built,
// the root added to the stage. Making and dropping the stage is not timed.
void MovieOpen(benchmark::State& state) {
    const PathResolver paths(Files().folder);
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        auto movie = MovieReader::Load(paths, kFile);
        if (!movie) std::abort();
        stage->Root().Add(Build(*movie, MovieSource::Reader));
        benchmark::DoNotOptimize(stage->Root().NumChildren());
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(MovieOpen)->Unit(benchmark::kMillisecond);

void MovieOpenAndRender(benchmark::State& state) {
    const PathResolver paths(Files().folder);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        state.ResumeTiming();
        auto movie = MovieReader::Load(paths, kFile);
        if (!movie) std::abort();
        stage->Root().Add(Build(*movie, MovieSource::Reader));
        Renderer renderer;
        renderer.RenderAll(*stage, surface);
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(MovieOpenAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The index and every screen of lessons 1 and 2 in the asset set beside the program.
std::vector<std::string> CourseMovies() {
    std::vector<std::string> files{"index.movie.json"};
    for (const char* lesson : {"Volume3/lession1", "Volume3/lession2"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(bench::AppFolder() + "/" + lesson, ec))
            if (entry.path().string().ends_with(MovieReader::extension))
                files.push_back(std::string(lesson) + "/" + entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// File to built root on a stage, as a holder's load tick does it (the
// screen class constructed, but not yet joined to the stage).
void OpenCourseMovie(const PathResolver& paths, const std::string& file, bool throughDocument) {
    const std::string full = paths.Resolve("", file)->full;
    std::string text(std::filesystem::file_size(full), '\0');
    std::ifstream(full, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
    auto movie = throughDocument ? MovieReader::ParseThroughDocument(text, file) : MovieReader::Parse(text, file);
    if (!movie) std::abort();
    MovieBuilder builder(paths, file, std::make_shared<MovieScope>(MovieScope{file, false}));
    auto root = builder.Build(*movie, MovieSource::Reader);
    if (!root) std::abort();
    benchmark::DoNotOptimize((*root)->NumChildren());
}

void MovieOpenCourseScreens(benchmark::State& state) {
    bench::RegisterCourseClasses();
    const bool throughDocument = state.range(0) == 1;
    const PathResolver paths(bench::AppFolder());
    const std::vector<std::string> files = CourseMovies();
    if (files.size() < 2) {
        state.SkipWithError("the asset set is not built");
        return;
    }
    std::vector<double> opens;
    std::string worstFile;
    double worst = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            const auto start = std::chrono::steady_clock::now();
            OpenCourseMovie(paths, file, throughDocument);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            opens.push_back(ms);
            if (ms > worst) worst = ms, worstFile = file;
        }
    }
    std::sort(opens.begin(), opens.end());
    state.counters["movies"] = static_cast<double>(files.size());
    state.counters["median_ms"] = opens[opens.size() / 2];
    state.counters["worst_ms"] = worst;
    state.SetLabel("worst: " + worstFile);
}
BENCHMARK(MovieOpenCourseScreens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
