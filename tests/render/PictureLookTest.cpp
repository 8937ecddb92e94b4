// Pictures kept per look: a drawing that cycles through a few looks, and
// copies of one symbol, are copied instead of drawn, and a picture never
// shows what a drawing no longer is. A picture faded by an alpha of its own
// gives the pixels of the faded group it replaces.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "platform/Bitmap.h"
#include "platform/CairoState.h"
#include "platform/DrawingCache.h"
#include "platform/PicturePool.h"
#include "platform/Shape.h"

using namespace platform;
using fixture::Picture;

namespace {
constexpr int kSize = 400;

Shape& AddRing(Clip& parent, std::uint32_t color) {
    auto shape = Make<Shape>();
    shape->SetLineStyle(4, color);
    shape->DrawCircle(0, 0, 30);
    shape->BeginFill(0x88CC44, 0.5);
    shape->DrawRoundRect(-12, -12, 24, 24, 5);
    shape->EndFill();
    return parent.Add(std::move(shape));
}

// Paints every drawing at its transform through the cache (or directly where
// the cache declines), as one frame.
struct Painting {
    DisplayObject* object;
    Matrix toDevice;
};

void PaintFrame(DrawingCache& cache, Picture& into, const std::vector<Painting>& paintings) {
    into.Fill(0xFFFFFF);
    cairo_t* cr = cairo_create(into.Surface());
    for (const Painting& painting : paintings)
        if (!cache.Paint(cr, *painting.object, painting.toDevice)) {
            CairoSavedState state(cr);
            SetCairoMatrix(cr, painting.toDevice);
            painting.object->PaintContent(cr);
        }
    cairo_destroy(cr);
    cache.EndFrame();
}

void PaintDirectly(Picture& into, const std::vector<Painting>& paintings) {
    into.Fill(0xFFFFFF);
    cairo_t* cr = cairo_create(into.Surface());
    for (const Painting& painting : paintings) {
        CairoSavedState state(cr);
        SetCairoMatrix(cr, painting.toDevice);
        painting.object->PaintContent(cr);
    }
    cairo_destroy(cr);
}

// Pictures made by one frame, which must look like drawing it directly.
long PicturesMadeBy(DrawingCache& cache, const std::vector<Painting>& paintings, const std::string& what) {
    Picture painted(kSize, kSize), direct(kSize, kSize);
    const long before = cache.PicturesDrawn();
    PaintFrame(cache, painted, paintings);
    PaintDirectly(direct, paintings);
    EXPECT_EQ(fixture::DifferentPixels(painted, direct), 0) << what;
    return cache.PicturesDrawn() - before;
}

Matrix ScaledAt(double scale, double x, double y) { return {scale, 0, 0, scale, x, y}; }

std::shared_ptr<BitmapData> Stripes(std::uint32_t color) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(surface);
    SetCairoColor(cr, color, 1);
    for (int x = 0; x < 32; x += 8) cairo_rectangle(cr, x, 0, 4, 32);
    cairo_fill(cr);
    cairo_destroy(cr);
    return std::make_shared<BitmapData>(surface);
}
}  // namespace

TEST(PictureLook, ADrawingCyclingThroughLooksIsCopiedFromTheSecondCycleOn) {
    DrawingCache cache(0);
    Stage stage;
    Shape& ring = AddRing(stage.Root(), 0x3366CC);
    // A pulse: three scales, and a phase of translation that comes back.
    const std::vector<Matrix> looks{ScaledAt(1.0, 100.5, 100), ScaledAt(1.2, 100.25, 100), ScaledAt(1.4, 100, 100.75)};
    for (const Matrix& look : looks) EXPECT_EQ(PicturesMadeBy(cache, {{&ring, look}}, "first cycle"), 0);
    for (const Matrix& look : looks) EXPECT_EQ(PicturesMadeBy(cache, {{&ring, look}}, "second cycle"), 1);
    for (int cycle = 0; cycle < 2; ++cycle)
        for (Matrix look : looks) {
            look.tx += 7 * cycle, look.ty -= 3;  // moved by whole pixels: the same look
            EXPECT_EQ(PicturesMadeBy(cache, {{&ring, look}}, "later cycles"), 0);
        }
    EXPECT_EQ(cache.PicturesKept(), looks.size());
    // A new sub-pixel phase is a new look.
    EXPECT_EQ(PicturesMadeBy(cache, {{&ring, ScaledAt(1.0, 100.75, 100)}}, "a new phase"), 0);
    EXPECT_EQ(PicturesMadeBy(cache, {{&ring, ScaledAt(1.0, 130.75, 140)}}, "that phase again"), 1);
}

TEST(PictureLook, CopiesOfASymbolShareOnePictureAndAChangedCopyShowsItsOwnLook) {
    DrawingCache cache(0);
    Stage stage;
    std::vector<Shape*> apples;
    for (int i = 0; i < 6; ++i) apples.push_back(&AddRing(stage.Root(), 0xCC3333));
    auto row = [&] {
        std::vector<Painting> paintings;
        for (std::size_t i = 0; i < apples.size(); ++i)
            paintings.push_back({apples[i], ScaledAt(0.8, 40.5 + 60.0 * static_cast<double>(i), 200.25)});
        return paintings;
    };
    EXPECT_EQ(PicturesMadeBy(cache, row(), "the first frame"), 1) << "the second copy is the look's second sighting";
    EXPECT_EQ(PicturesMadeBy(cache, row(), "the next frame"), 0);
    EXPECT_EQ(cache.PicturesKept(), 1u);

    // One copy is drawn anew, one destroyed: the others still show the
    // shared picture, the changed one its own look.
    Shape& changed = *apples[2];
    changed.Clear();
    changed.SetLineStyle(6, 0x2222AA);
    changed.DrawCircle(0, 0, 20);
    stage.Root().RemoveChild(*apples[0]).reset();
    apples.erase(apples.begin());
    PicturesMadeBy(cache, row(), "one changed, one gone");
    PicturesMadeBy(cache, row(), "one changed, one gone, again");
    // A copy changed back to the symbol shows the symbol's picture again.
    changed.Clear();
    changed.SetLineStyle(4, 0xCC3333);
    changed.DrawCircle(0, 0, 30);
    changed.BeginFill(0x88CC44, 0.5);
    changed.DrawRoundRect(-12, -12, 24, 24, 5);
    changed.EndFill();
    EXPECT_EQ(PicturesMadeBy(cache, row(), "changed back"), 0);
}

TEST(PictureLook, ASightingByADrawingThatIsGoneDoesNotCount) {
    DrawingCache cache(0);
    Stage stage;
    const Matrix at = ScaledAt(1.5, 80.5, 90.25);
    Shape* first = &AddRing(stage.Root(), 0x3366CC);
    EXPECT_EQ(PicturesMadeBy(cache, {{first, at}}, "seen"), 0);
    stage.Root().RemoveChild(*first).reset();
    // The same look on a new screen: its first frame draws it directly.
    Shape& again = AddRing(stage.Root(), 0x3366CC);
    EXPECT_EQ(PicturesMadeBy(cache, {{&again, at}}, "a new drawing, first frame"), 0);
    EXPECT_EQ(PicturesMadeBy(cache, {{&again, at}}, "a new drawing, second frame"), 1);
}

TEST(PictureLook, APictureOfBitmapPixelsThatAreGoneNeverServesNewPixels) {
    DrawingCache cache(0);
    Stage stage;
    const Matrix scaled = ScaledAt(1.5, 50, 50);
    for (std::uint32_t color : {0xCC2222u, 0x22CC22u, 0x2222CCu}) {
        // Each bitmap and its pixels go before the next comes, which may
        // well get the same memory, and is painted before a frame's end
        // drops the pictures of drawings that went.
        Bitmap& bitmap = stage.Root().Add(Make<Bitmap>(Stripes(color), 48, 40));
        PicturesMadeBy(cache, {{&bitmap, scaled}}, "seen");
        PicturesMadeBy(cache, {{&bitmap, scaled}}, "kept");
        PicturesMadeBy(cache, {{&bitmap, scaled}}, "copied");
        stage.Root().RemoveChild(bitmap).reset();
    }
    // Two bitmaps of the same pixels at different sizes are different looks.
    const auto pixels = Stripes(0x555555);
    Bitmap& small = stage.Root().Add(Make<Bitmap>(pixels, 40, 40));
    Bitmap& wide = stage.Root().Add(Make<Bitmap>(pixels, 80, 40));
    for (int frame = 0; frame < 3; ++frame)
        PicturesMadeBy(cache, {{&small, scaled}, {&wide, ScaledAt(1.5, 150, 50)}}, "two sizes");
}

TEST(PictureLook, WorkersDrawAPictureSharedByManyCopiesOnce) {
    if (PicturePool::DefaultWorkers() == 0) GTEST_SKIP() << "no workers on this machine";
    DrawingCache cache(2);
    Stage stage;
    std::vector<Painting> paintings;
    std::vector<PaintJob> jobs;
    for (int i = 0; i < 40; ++i) {
        Shape& copy = AddRing(stage.Root(), 0x3366CC);
        const Matrix at = ScaledAt(1.0, 30.0 + (i % 8) * 48, 30.0 + (i / 8) * 70);
        paintings.push_back({&copy, at});
        jobs.push_back({&copy, at, Rect{0, 0, 1920, 1080}});
    }
    // A frame as big as a new screen's, so that it is drawn ahead.
    for (int frame = 0; frame < 2; ++frame) {
        const long drawn = cache.PicturesDrawn(), ahead = cache.PicturesComposedAhead();
        cache.Prepare(jobs);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the workers draw
        Picture painted(kSize, kSize), direct(kSize, kSize);
        PaintFrame(cache, painted, paintings);
        PaintDirectly(direct, paintings);
        EXPECT_EQ(fixture::DifferentPixels(painted, direct), 0) << "frame " << frame;
        EXPECT_EQ(cache.PicturesDrawn() - drawn, frame == 0 ? 1 : 0) << "frame " << frame;
        if (frame == 0) EXPECT_EQ(cache.PicturesComposedAhead() - ahead, 2) << "the first copy's one-frame picture and the shared one";
    }
    EXPECT_EQ(cache.PicturesKept(), 1u);
}

// A leaf drawing faded on its own: its picture composited at the alpha
// against the drawing painted into a group and painted with that alpha, under
// a clip of whole pixels; under a turned one the caller fades a group.
TEST(PictureLook, AFadedPictureEqualsTheFadedGroup) {
    DrawingCache cache(0);
    Stage stage;
    Shape& ring = AddRing(stage.Root(), 0x3366CC);
    const Matrix at = ScaledAt(1.3, 150.5, 160.25);
    struct Case {
        const char* what;
        double alpha;
        bool turnedClip;
    };
    const Case cases[] = {{"a quarter", 0.25, false}, {"half", 0.5, false}, {"odd", 0.731, false},
                          {"nearly opaque", 0.996, false}, {"under a turned clip", 0.4, true}};
    auto clip = [](cairo_t* cr, bool turned) {
        if (turned) {
            cairo_move_to(cr, 150, 60);
            cairo_line_to(cr, 260, 170);
            cairo_line_to(cr, 150, 280);
            cairo_line_to(cr, 40, 170);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, 100, 120, 160, 90);
        }
        cairo_clip(cr);
    };
    for (const Case& c : cases) {
        Picture faded(kSize, kSize), grouped(kSize, kSize);
        for (int frame = 0; frame < 3; ++frame) {  // seen, kept, copied
            faded.Fill(0xF0E0C0);
            cairo_t* cr = cairo_create(faded.Surface());
            clip(cr, c.turnedClip);
            const bool composited = cache.Paint(cr, ring, at, c.alpha);
            cairo_destroy(cr);
            cache.EndFrame();
            // Under a turned clip the caller's group fades it (its pixels
            // take the clip's coverage twice).
            if (frame > 0) EXPECT_EQ(composited, !c.turnedClip) << c.what;
        }
        if (c.turnedClip) continue;
        grouped.Fill(0xF0E0C0);
        cairo_t* cr = cairo_create(grouped.Surface());
        clip(cr, c.turnedClip);
        cairo_push_group(cr);
        SetCairoMatrix(cr, at);
        ring.PaintContent(cr);
        cairo_identity_matrix(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, c.alpha);
        cairo_destroy(cr);
        EXPECT_EQ(fixture::DifferentPixels(faded, grouped, 1), 0) << c.what;
    }
}
