// Pictures drawn ahead on the workers and copied in bands must give the
// picture that drawing everything directly gives, a picture is used only
// where it covers what the paint touches and only for the drawing as it is
// at the paint, and the workers stop cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstring>
#include <mutex>
#include <random>
#include <string>

#include "RenderFixture.h"
#include "platform/Bitmap.h"
#include "platform/CairoState.h"
#include "platform/DrawingCache.h"
#include "platform/PicturePool.h"
#include "platform/PictureRing.h"
#include "platform/Shape.h"
#include "platform/Text.h"

using namespace platform;
using fixture::Picture;

namespace {
constexpr int kWidth = 1920, kHeight = 1080;

Shape& AddDrawing(Clip& parent, int kind, std::uint32_t color, double size) {
    auto shape = Make<Shape>();
    shape->BeginFill(color);
    shape->SetLineStyle(3, 0x222222);
    switch (kind % 3) {
        case 0: shape->DrawRoundRect(-size / 2, -size / 2, size, size, size / 5); break;
        case 1: shape->DrawCircle(0, 0, size / 2); break;
        default: shape->DrawPolygon({{0, -size / 2}, {size / 2, size / 2}, {-size / 2, size / 2}}); break;
    }
    shape->EndFill();
    return parent.Add(std::move(shape));
}

std::shared_ptr<BitmapData> Checkerboard() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(surface);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            cairo_set_source_rgba(cr, (x + y) % 2, 0.3, 0.6, (x + y) % 3 ? 1.0 : 0.5);
            cairo_rectangle(cr, x * 8, y * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_destroy(cr);
    return std::make_shared<BitmapData>(surface);
}

// Everything the painter treats differently: a big background and a hill
// (drawn in bands), overlapping turned and scaled pieces, texts between
// them, a tinted and a faded group, a glow, a turned clipping, scaled and
// unscaled bitmaps.
struct BusyStage {
    Stage stage;
    Shape* hill = nullptr;

    BusyStage() {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> x(20, 1260), y(20, 700);
        Clip& root = stage.Root();
        auto back = Make<Shape>();
        back->BeginFill(0xF4EEDD);
        back->DrawRect(0, 0, 1280, 720);
        back->EndFill();
        root.AddChild(std::move(back));
        auto hill = Make<Shape>();
        hill->BeginFill(0x88BB55, 0.8);
        hill->SetLineStyle(6, 0x335522);
        hill->DrawSvgPath("M 0 500 C 300 300 700 650 1280 420 L 1280 720 L 0 720 Z");
        hill->EndFill();
        this->hill = &root.Add(std::move(hill));
        const auto pixels = Checkerboard();
        for (int i = 0; i < 60; ++i) {
            auto clip = Make<Clip>();
            clip->SetPosition({x(random), y(random)});
            if (i % 3 == 0) clip->SetRotation(i * 7 % 360 - 180);
            if (i % 4 == 0) clip->SetScale(1.3);
            AddDrawing(*clip, i, 0x3366CC + static_cast<std::uint32_t>(i) * 0x010203, 70);
            Clip& added = root.Add(std::move(clip));
            if (i % 10 == 5) added.SetTint(0xFFCC00);
            if (i % 10 == 7) added.SetAlpha(0.6);
            if (i == 20) added.SetFilters({GlowFilter{0xFF0000, 1, 12, 12, 2, 1, false, false}});
            if (i == 30) added.SetClipRect(Rect{-20, -20, 40, 40});
            auto text = Make<Text>("label " + std::to_string(i), TextStyle{"Andika", 18.0 + i % 3 * 6, 0x202020});
            text->SetPosition({x(random), y(random)});
            if (i % 4 == 1) text->SetRotation(25);
            root.AddChild(std::move(text));
            if (i % 12 == 0) {
                auto bitmap = Make<Bitmap>(pixels, i % 24 == 0 ? 64 : 90, i % 24 == 0 ? 64 : 70);
                bitmap->SetPosition({std::floor(x(random)), std::floor(y(random))});
                root.AddChild(std::move(bitmap));
            }
        }
    }
};

// The stage with every drawing rasterised directly, no pictures at all.
void PaintDirectly(Stage& stage, const Picture& into) {
    cairo_t* cr = cairo_create(into.Surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, into.Width() / stage.Width(), into.Height() / stage.Height());
    Renderer::PaintObject(cr, stage.Root());
    cairo_destroy(cr);
}

void ExpectSameAsDirect(Stage& stage, const Picture& rendered, const std::string& what) {
    Picture direct(rendered.Width(), rendered.Height());
    PaintDirectly(stage, direct);
    // A picture copied into a faded group rounds once more than the drawing
    // drawn into it: a few edge pixels may differ by 3 levels.
    EXPECT_EQ(fixture::DifferentPixels(rendered, direct, 3), 0) << what;
}

// A cairo context on `picture` clipped to `clip`, drawing as the painter does.
struct ClippedContext {
    cairo_t* cr;
    ClippedContext(const Picture& picture, const Rect& clip) : cr(cairo_create(picture.Surface())) {
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr);
    }
    ~ClippedContext() { cairo_destroy(cr); }
};
}  // namespace

// The budget grows with the output: at 1920 x 1080 a screen of big, different
// drawings that needs more than 16 MB of pictures, repainted whole, is all
// copies once it has been painted twice.
TEST(DrawingCacheBudget, AFullHdScreenOfTwentyMegabytesIsKeptWhole) {
    Stage stage(1280, 720);
    for (int i = 0; i < 20; ++i) {
        auto shape = Make<Shape>();
        shape->BeginFill(0x102030 + static_cast<std::uint32_t>(i) * 0x050709);
        shape->DrawCircle(165, 165, 165);
        shape->EndFill();
        shape->SetPosition({(i % 5) * 230.0, (i / 5) * 120.0});
        stage.Root().AddChild(std::move(shape));
    }
    Picture picture(kWidth, kHeight);
    Renderer renderer;
    DrawingCache& cache = DrawingCache::Shared();
    for (int paint = 0; paint < 2; ++paint) {
        stage.InvalidateAll();
        renderer.Render(stage, picture.Surface());
    }
    ASSERT_GT(cache.Bytes(), std::size_t{16} << 20) << "the screen's pictures pass 16 MB";
    const long drawn = cache.PicturesDrawn();
    stage.InvalidateAll();
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(cache.PicturesDrawn() - drawn, 0);
}

TEST(DrawingCacheAhead, EveryFrameOfABusyStageEqualsDrawingItDirectly) {
    if (PicturePool::DefaultWorkers() == 0) GTEST_SKIP() << "no workers on this machine";
    BusyStage busy;
    Picture output(kWidth, kHeight);
    Renderer renderer;
    DrawingCache& cache = DrawingCache::Shared();
    // The first frame draws one-frame pictures ahead, the second kept ones,
    // the third copies the kept ones; then a moved piece repaints a part.
    const char* frames[] = {"first frame", "second frame", "kept pictures"};
    for (const char* frame : frames) {
        const long before = cache.PicturesComposedAhead();
        renderer.RenderAll(busy.stage, output.Surface());
        ExpectSameAsDirect(busy.stage, output, frame);
        if (frame != frames[2]) EXPECT_GT(cache.PicturesComposedAhead(), before) << frame;
    }
    busy.hill->SetY(-40);
    renderer.Render(busy.stage, output.Surface());
    ExpectSameAsDirect(busy.stage, output, "the hill moved");
}

TEST(DrawingCacheAhead, APictureThatDoesNotCoverTheClipIsNotUsed) {
    DrawingCache cache(2);
    Stage stage;
    Shape& big = AddDrawing(stage.Root(), 1, 0x3366CC, 600);
    const Matrix toDevice{1, 0, 0, 1, 400.25, 400.5};
    Picture output(kWidth, kHeight);
    output.Fill(0xFFFFFF);
    auto paintDirectly = [&](const Picture& into) {
        ClippedContext context(into, Rect{100, 100, 700, 700});
        SetCairoMatrix(context.cr, toDevice);
        big.PaintContent(context.cr);
    };
    Picture direct(kWidth, kHeight);
    direct.Fill(0xFFFFFF);
    paintDirectly(direct);

    // Prepared for a small part of the drawing only, then painted under a
    // clip that reaches past that part: drawn afresh instead.
    // (A second drawing makes the frame big enough to draw ahead.)
    Shape& other = AddDrawing(stage.Root(), 0, 0x33CC33, 100);
    cache.Prepare({{&big, toDevice, Rect{380, 380, 300, 300}}, {&other, Matrix{}, Rect{0, 0, kWidth, kHeight}}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the workers draw it
    {
        ClippedContext context(output, Rect{100, 100, 700, 700});
        if (!cache.Paint(context.cr, big, toDevice)) {
            SetCairoMatrix(context.cr, toDevice);
            big.PaintContent(context.cr);
        }
    }
    cache.EndFrame();
    EXPECT_EQ(cache.PicturesComposedAhead(), 0);
    EXPECT_EQ(fixture::DifferentPixels(output, direct), 0) << "the part outside the prepared area is missing";

    // Prepared for the whole clip: the picture serves, and gives what direct
    // drawing gives.
    cache.Prepare({{&big, toDevice, Rect{0, 0, kWidth, kHeight}}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Picture fromPicture(kWidth, kHeight);
    fromPicture.Fill(0xFFFFFF);
    {
        ClippedContext context(fromPicture, Rect{100, 100, 700, 700});
        EXPECT_TRUE(cache.Paint(context.cr, big, toDevice));
    }
    cache.EndFrame();
    EXPECT_EQ(cache.PicturesComposedAhead(), 1);
    EXPECT_EQ(fixture::DifferentPixels(fromPicture, direct), 0);
}

TEST(DrawingCacheAhead, ADrawingChangedOrReplacedAfterThePrepareIsDrawnAsItIsNow) {
    DrawingCache cache(2);
    Stage stage;
    const Matrix toDevice{1.5, 0, 0, 1.5, 300, 300};
    const Rect everywhere{0, 0, 800, 800};
    auto paintBoth = [&](Shape& shape, const std::string& what) {
        Picture painted(800, 800), direct(800, 800);
        painted.Fill(0xFFFFFF);
        direct.Fill(0xFFFFFF);
        {
            ClippedContext context(painted, everywhere);
            if (!cache.Paint(context.cr, shape, toDevice)) {
                SetCairoMatrix(context.cr, toDevice);
                shape.PaintContent(context.cr);
            }
        }
        cache.EndFrame();
        {
            ClippedContext context(direct, everywhere);
            SetCairoMatrix(context.cr, toDevice);
            shape.PaintContent(context.cr);
        }
        EXPECT_EQ(fixture::DifferentPixels(painted, direct), 0) << what;
    };

    Shape& changed = AddDrawing(stage.Root(), 0, 0xCC3333, 200);
    cache.Prepare({{&changed, toDevice, everywhere}});
    changed.Clear();
    changed.BeginFill(0x33CC33);
    changed.DrawCircle(0, 0, 120);
    changed.EndFill();
    paintBoth(changed, "changed after the prepare");

    Shape* gone = &AddDrawing(stage.Root(), 2, 0xCC3333, 200);
    cache.Prepare({{gone, toDevice, everywhere}});
    stage.Root().RemoveChild(*gone).reset();  // destroyed; a new drawing may take its place in memory
    Shape& replacement = AddDrawing(stage.Root(), 1, 0x3333CC, 150);
    paintBoth(replacement, "destroyed after the prepare");
}

TEST(PicturePool, SkippedTasksAreNeverDrawnAndTheWorkersStopMidBatch) {
    std::vector<std::atomic<int>> drawn(200);
    std::atomic<int> total = 0;
    {
        PicturePool pool(4);
        // Tasks past 100 wait at the gate for ever: the pool must still stop.
        pool.Start(
            drawn.size(), [](std::size_t task) { return task < 100; },
            [&](std::size_t task) { ++drawn[task], ++total; });
        for (int spins = 0; total < 100 && spins < 10000; ++spins) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(pool.Await(50));
        EXPECT_EQ(drawn[50], 1);
        EXPECT_FALSE(pool.Await(150));  // no worker could begin it: taken away, with those before it
        pool.Start(
            drawn.size(), [](std::size_t) { return true; }, [&](std::size_t task) { drawn[task] += 10; });
        std::vector<std::size_t> parts;
        std::mutex partsMutex;
        pool.RunAll(16, [&](std::size_t part) {
            std::lock_guard lock(partsMutex);
            parts.push_back(part);
        });
        EXPECT_EQ(parts.size(), 16u);
    }  // destroyed with a batch running
    for (std::size_t task = 100; task <= 150; ++task) EXPECT_LT(drawn[task] % 10, 1) << task;
    for (const auto& count : drawn) EXPECT_LE(count.load(), 11);
}

TEST(PictureRing, BlocksNeverOverlapWhatIsStillHeldAndComeBackInOrder) {
    constexpr std::size_t kBlock = 200 * 1024;
    PictureRing ring(1 << 20);
    unsigned char* blocks[8];
    std::uint64_t ends[8];
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ring.Reserve(kBlock, blocks[i], ends[i])) << i;
    unsigned char* block;
    std::uint64_t end;
    EXPECT_FALSE(ring.Reserve(kBlock, block, end)) << "24 KB left at the end, and a block never wraps";
    EXPECT_FALSE(ring.Reserve(300 * 1024, block, end)) << "larger than a quarter of the ring";
    for (int i = 0; i < 5; ++i) std::memset(blocks[i], i + 1, kBlock);
    ring.Release(ends[1]);
    ASSERT_TRUE(ring.Reserve(kBlock, blocks[5], ends[5]));
    ASSERT_TRUE(ring.Reserve(kBlock, blocks[6], ends[6]));
    EXPECT_FALSE(ring.Reserve(kBlock, block, end)) << "block 2 is still held";
    EXPECT_EQ(blocks[5], blocks[0]);
    std::memset(blocks[5], 9, kBlock);
    std::memset(blocks[6], 9, kBlock);
    for (int i = 2; i < 5; ++i)
        for (std::size_t at = 0; at < kBlock; at += 4096) ASSERT_EQ(blocks[i][at], i + 1) << "block " << i << " overwritten";
    EXPECT_GT(ring.ResidentBytes(), 0u);
    ring.ReturnPages();
    EXPECT_EQ(ring.ResidentBytes(), 0u);
}
