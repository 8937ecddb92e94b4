// Clipping in the picture: a clipped object's children show only inside its
// clip rectangle or its window, whatever the transform and the effects on
// the way, and the kept picture stays true while the clipped panel scrolls.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/Shape.h"

using namespace platform;
using fixture::Picture;

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;

// The reference for a kept picture: the whole stage painted at once, with no Renderer and so no
// state from earlier frames. Stage units are used as pixels, so the picture must have the stage's
// size.
void FreshPicture(Stage& stage, Picture& fresh) {
    fresh.Fill(kWhite);
    cairo_t* cr = cairo_create(fresh.Surface());
    Renderer::PaintObject(cr, stage.Root());
    cairo_destroy(cr);
}
}  // namespace

TEST(ClipRectPicture, ChildrenShowOnlyInsideTheClipping) {
    struct Case {
        const char* what;
        std::function<void(Stage&, Clip& panel)> setup;
        // Both are measured from (10, 10) on the stage; the test adds that offset before it reads
        // a pixel.
        Point inside, outside;
    };
    // Each case leaves the same area open, 100 x 50 from (10, 10), so the pixels read are (60, 55)
    // and (60, 65). The red column runs on below y = 60, so without the clipping the outside pixel
    // would be red too.
    const Case cases[] = {
        {"own rectangle", [](Stage&, Clip& p) { p.SetClipRect(Rect{0, 0, 100, 50}); }, {50, 45}, {50, 55}},
        {"scaled", [](Stage&, Clip& p) { p.SetClipRect(Rect{0, 0, 50, 25}), p.SetScale(2); }, {50, 45}, {50, 55}},
        {"turned a quarter",
         [](Stage&, Clip& p) {
             // A quarter turn swaps the sides, so 50 x 100 becomes 100 wide and 50 high. The
             // outside pixel (60, 65) is local (55, 50): within the column, but past the clip's
             // width of 50.
             p.SetClipRect(Rect{0, 0, 50, 100});
             p.SetRotation(90);  // from (110, 10) the clip rectangle covers x 10..110, y 10..60
         },
         {50, 45},
         {50, 55}},
        {"faded", [](Stage&, Clip& p) { p.SetClipRect(Rect{0, 0, 100, 50}), p.SetAlpha(0.999); }, {50, 45}, {50, 55}},
        {"glowing child",
         [](Stage&, Clip& p) {
             p.SetClipRect(Rect{0, 0, 100, 50});
             // The filter sits on the child, so the clipping of its parent has to cut the filtered
             // result as well.
             p.ChildAt(0)->SetFilters({GlowFilter{0x0000FF, 1, 8, 8, 2, 1, false, false}});
         },
         {50, 45},
         {50, 55}},
        {"window",
         [](Stage& s, Clip& p) {
             Clip& window = fixture::AddClip(s.Root(), "window", 10, 10);
             window.SetClipRect(Rect{0, 0, 100, 50});
             p.ClipToWindow(&window);
         },
         {50, 45},
         {50, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(200, 200);
        Clip& panel = fixture::AddClip(stage.Root(), "panel", 10, 10);
        fixture::AddBox(panel, "column", 0, 0, 100, 150, kRed);
        // The turn swings the panel to the left of its origin, so the origin moves to x = 110 to
        // keep the column over the two pixels.
        if (c.what == std::string("turned a quarter")) panel.SetPosition({110, 10});
        c.setup(stage, panel);
        Picture picture(200, 200);
        picture.Fill(kWhite);
        Renderer renderer;
        renderer.RenderAll(stage, picture.Surface());
        const Point in{c.inside.x + 10, c.inside.y + 10}, out{c.outside.x + 10, c.outside.y + 10};
        // The fade to 0.999 lets a trace of white into the red, hence the tolerance; outside, the
        // white must be exact.
        EXPECT_TRUE(fixture::ColorNear(picture.Rgb(static_cast<int>(in.x), static_cast<int>(in.y)), kRed, 4));
        EXPECT_EQ(picture.Rgb(static_cast<int>(out.x), static_cast<int>(out.y)), kWhite);
    }
}

// A panel taller than its window scrolls under it: every kept picture
// equals a fresh one, and nothing of the panel shows past the window.
TEST(ClipRectPicture, AScrollingPanelKeepsAPictureTrueToAFullRepaint) {
    Stage stage(300, 300);
    Clip& window = fixture::AddBox(stage.Root(), "window", 50, 50, 100, 100, 0xEEEEEE);
    Clip& panel = fixture::AddClip(stage.Root(), "panel", 50, 50);
    // The pieces are 60 apart and the last ends at 310 + 40 = 350, far past the window's height of
    // 100.
    for (int i = 0; i < 6; ++i)
        fixture::AddBox(panel, "piece" + std::to_string(i), 10, 10 + 60.0 * i, 40, 40, i % 2 ? kRed : 0x0000FF);
    panel.ClipToWindow(&window);
    Picture kept(300, 300);
    kept.Fill(kWhite);
    Renderer renderer;
    renderer.Render(stage, kept.Surface());
    // -75.5 puts the edges of the pieces inside a pixel, and the last step jumps all the way back
    // to the start.
    for (double y : {-20.0, -75.5, -200.0, -260.0, 0.0}) {
        panel.SetY(50 + y);
        renderer.Render(stage, kept.Surface());
        Picture fresh(300, 300);
        FreshPicture(stage, fresh);
        EXPECT_EQ(fixture::DifferentPixels(kept, fresh), 0) << "scrolled to " << y;
        // Both pictures pass through the same clipping code and could be wrong alike, so the
        // surroundings are also checked against plain white.
        EXPECT_EQ(kept.CountOther(0, 151, 300, 300, kWhite), 0) << "nothing below the window at " << y;
        EXPECT_EQ(kept.CountOther(0, 0, 300, 49, kWhite), 0) << "nothing above the window at " << y;
    }
}
