// Drawings wholly under an opaque drawing painted after them are left out of
// a frame, and only when that is certain: the picture is always the one a
// full repaint of everything gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "platform/PictureCompositor.h"
#include "platform/Shape.h"

using namespace platform;
using fixture::ExpectSameAsFullRepaint;
using fixture::Picture;

namespace {

// A filled square that counts how often it is painted (the picture cache
// keeps no pictures of it, so every paint reaches it). Like every drawing,
// it lets the copies of pictures below it land first.
class CountingSquare : public DisplayObject {
public:
    explicit CountingSquare(double size) : size(size) {}
    Rect ContentBounds() const override { return {0, 0, size, size}; }
    void PaintContent(cairo_t* cr) const override {
        // One frame may call this more than once, so the tests compare the count with zero or with
        // an earlier count, never with an exact number.
        ++paints;
        // Has to come before the first cairo call: a copy still waiting would otherwise land on
        // top of the square, though it belongs below it.
        PictureCompositor::BeforeDrawing();
        cairo_rectangle(cr, 0, 0, size, size);
        cairo_set_source_rgb(cr, 0.8, 0.2, 0.3);
        cairo_fill(cr);
    }
    mutable int paints = 0;

private:
    double size;
};

// The alpha belongs to the fill, not to the object, so the cases can try a see-through fill and a
// faded object apart. The shape is finished before it is added, on top of what the parent already
// holds; the returned reference lets a case scale, turn or tint it afterwards.
Shape& AddFilled(Clip& parent, const std::function<void(Shape&)>& draw, double alpha = 1) {
    auto shape = Make<Shape>();
    shape->BeginFill(0x88AA66, alpha);
    draw(*shape);
    shape->EndFill();
    return parent.Add(std::move(shape));
}

Shape& AddRectangle(Clip& parent, double x, double y, double w, double h, double alpha = 1) {
    return AddFilled(parent, [&](Shape& s) { s.DrawRect(x, y, w, h); }, alpha);
}

struct CoverCase {
    const char* what;
    Point square;  // where the 40 x 40 square lies on the stage
    // Builds the rest of the stage over (or under) the square.
    std::function<void(Clip& root, DisplayObject& square)> build;
    // True if the square must not be painted at all. The picture has to be right either way.
    bool hidden;
};

// In all cases but one the square spans x 600 to 640 and y 300 to 340, and it is on the stage
// before the case's own drawings. A cover must reach past it to count: the one ending at exactly x
// = 640 is expected to leave the square painted, even at 1920 pixels, where that edge falls on the
// whole pixel 960.
const std::vector<CoverCase>& CoverCases() {
    static const std::vector<CoverCase> cases = {
        {"a full-stage rectangle", {600, 300}, [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 1280, 720); },
         true},
        {"a panel with rounded corners, over its middle", {600, 300},
         [](Clip& root, DisplayObject&) {
             AddFilled(root, [](Shape& s) { s.DrawRoundRect(100, 100, 1000, 500, 40); });
         },
         true},
        {"a panel with rounded corners, over the corner it rounds off", {101, 101},
         [](Clip& root, DisplayObject&) {
             // The square's corner (101, 101) is inside the panel's box but about 83 units from
             // the corner's centre (160, 160), more than the radius of 60, so it stays bare.
             AddFilled(root, [](Shape& s) { s.DrawRoundRect(100, 100, 1000, 500, 60); });
         },
         false},
        {"a rectangle from a path, in a clip moved by whole and half pixels", {600, 300},
         [](Clip& root, DisplayObject&) {
             // The path's left edge lands at 10.5, inside a pixel at some scales, but far enough
             // from the square not to matter.
             Clip& holder = fixture::AddClip(root, "holder", 10.5, 20);
             AddFilled(holder, [](Shape& s) { s.DrawSvgPath("M 0 0 H 1000 V 600 H 0 Z"); });
         },
         true},
        {"a rectangle scaled up", {600, 300},
         [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 640, 360).SetScale(2); }, true},
        {"two rectangles that overlap over it", {600, 300},
         [](Clip& root, DisplayObject&) {
             // Neither is enough alone: the first ends at 630 and the second starts at 610.
             // Together they span the square, with 610 to 630 covered twice.
             AddRectangle(root, 0, 0, 630, 720);
             Clip& holder = fixture::AddClip(root, "holder");
             AddRectangle(holder, 610, 200, 300, 300);
         },
         true},
        {"rectangles at both sides of the square's clip, which holds one between them", {600, 300},
         [](Clip& root, DisplayObject& square) {
             // Only with the clip's own rectangle is all of the clip covered:
             // the clip must still be painted, the square alone is hidden.
             Clip& holder = fixture::AddClip(root, "holder");
             // The root's rectangles leave x 640 to 700 open between y 110 and 590, and only the
             // holder's own rectangle fills that gap. If the holder were left out on the strength
             // of its own rectangle, the gap would show the background.
             holder.Adopt(square);
             AddRectangle(holder, 620, 100, 100, 500);
             AddRectangle(root, 0, 0, 640, 720);
             AddRectangle(root, 700, 0, 580, 720);
             AddRectangle(root, 0, 0, 1280, 110);
             AddRectangle(root, 0, 590, 1280, 130);
         },
         true},
        {"two rectangles with a gap between them across it", {600, 300},
         [](Clip& root, DisplayObject&) {
             // The gap is 2 units wide, from 619 to 621, and the square shows through it.
             AddRectangle(root, 0, 0, 619, 720);
             AddRectangle(root, 621, 0, 659, 720);
         },
         false},
        {"the square glowing inside a covered clip", {600, 300},
         [](Clip& root, DisplayObject& square) {
             // The glow spreads past the square's 40 units, so the cover has to hide that margin
             // too; this one spans the whole stage.
             square.SetFilters({GlowFilter{0xFF0000, 1, 10, 10, 2, 1, false, false}});
             AddRectangle(root, 0, 0, 1280, 720);
         },
         true},
        {"a half transparent fill", {600, 300},
         [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 1280, 720, 0.5); }, false},
        {"a rectangle in a faded clip", {600, 300},
         [](Clip& root, DisplayObject&) {
             // The rectangle itself is opaque; the fade of its parent is what lets the square
             // through, so the clips above a cover count as well.
             Clip& faded = fixture::AddClip(root, "faded");
             AddRectangle(faded, 0, 0, 1280, 720);
             faded.SetAlpha(0.9);
         },
         false},
        {"a tinted rectangle", {600, 300},
         [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 1280, 720).SetTint(0x2040FF); }, false},
        {"a turned rectangle", {600, 300},
         [](Clip& root, DisplayObject&) {
             // Even turned by 10 degrees this rectangle lies over the whole square, yet the square
             // is expected to be painted: a turned cover does not count as certain.
             Shape& turned = AddRectangle(root, -1000, -1000, 3000, 3000);
             turned.SetRotation(10);
         },
         false},
        {"a rectangle in a clip clipped short of the square", {600, 300},
         [](Clip& root, DisplayObject&) {
             Clip& clipped = fixture::AddClip(root, "clipped");
             AddRectangle(clipped, 0, 0, 1280, 720);
             // The clip rectangle cuts the cover at x = 620, which leaves the right half of the
             // square in view.
             clipped.SetClipRect(Rect{0, 0, 620, 720});
         },
         false},
        {"a rectangle over part of the square", {600, 300},
         [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 620, 720); }, false},
        {"a rectangle that ends on the square's edge", {600, 300},
         [](Clip& root, DisplayObject&) { AddRectangle(root, 0, 0, 640, 720); }, false},
        {"a rectangle with a second outline", {600, 300},
         [](Clip& root, DisplayObject&) {
             // The second outline runs the opposite way to the first and so cuts a hole, from
             // (590, 290) to (650, 350), with the whole square inside it.
             AddFilled(root, [](Shape& s) { s.DrawSvgPath("M 0 0 H 1280 V 720 H 0 Z M 590 290 V 350 H 650 V 290 Z"); });
         },
         false},
        {"the square glowing past a cover just larger than it", {600, 300},
         [](Clip& root, DisplayObject& square) {
             // The cover goes 5 units past the square on each side: enough for the square, not for
             // its glow.
             square.SetFilters({GlowFilter{0xFF0000, 1, 20, 20, 2, 1, false, false}});
             AddRectangle(root, 595, 295, 50, 50);
         },
         false},
        {"a rectangle painted before the square", {600, 300},
         [](Clip& root, DisplayObject& square) {
             // AddFilled would put the rectangle on top; index 0 puts it below the square, which
             // is already on the stage.
             auto under = Make<Shape>();
             under->BeginFill(0x88AA66);
             under->DrawRect(0, 0, 1280, 720);
             under->EndFill();
             root.AddChildAt(std::move(under), 0);
         },
         false},
    };
    return cases;
}

// The stage painted directly at the renderer's fit: every drawing
// rasterised, none left out.
void ExpectSameAsDirectPaint(Stage& stage, const Picture& rendered, const std::string& what) {
    Picture fresh(rendered.Width(), rendered.Height());
    fresh.Fill(0x000000);
    // The stage keeps its shape, so the smaller scale decides: at 1366 x 768 that is 768 / 720 =
    // 1.0667, and the stage is 1365.33 pixels wide.
    const Matrix fit = Renderer::Fit(stage.Width(), stage.Height(), fresh.Width(), fresh.Height());
    const Rect area = fit.ApplyBounds({0, 0, stage.Width(), stage.Height()});
    cairo_t* cr = cairo_create(fresh.Surface());
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The path is kept for the clip below. A plain fill would clear it, and clipping to an empty
    // path lets nothing through.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    const cairo_matrix_t m{fit.a, fit.b, fit.c, fit.d, fit.tx, fit.ty};
    // Set only now because the area above is already in pixels and must not be scaled a second
    // time.
    cairo_set_matrix(cr, &m);
    Renderer::PaintObject(cr, stage.Root());
    cairo_destroy(cr);
    // At a stage edge inside a pixel, a picture composited through the
    // stage's clipping blends its own edge again: only the whole pixels of
    // the stage are compared.
    int different = 0;
    // Rounded inwards: a top edge at 118.5 starts at row 119, and a bottom edge at 681.5 ends with
    // row 680.
    for (int y = static_cast<int>(std::ceil(area.Top())); y < static_cast<int>(std::floor(area.Bottom())); ++y)
        for (int x = static_cast<int>(std::ceil(area.Left())); x < static_cast<int>(std::floor(area.Right())); ++x)
            different += !fixture::ColorNear(rendered.Argb(x, y), fresh.Argb(x, y), 2);
    EXPECT_EQ(different, 0) << what;
}

// The square on the stage, then whatever the case adds.
CountingSquare& Build(Stage& stage, const CoverCase& c) {
    // The square goes in first, so that whatever the case adds next is painted after it. The
    // reference is still used after the case has run, even where Adopt has moved the square into
    // another clip.
    auto square = Make<CountingSquare>(40);
    square->SetPosition(c.square);
    CountingSquare& added = stage.Root().Add(std::move(square));
    c.build(stage.Root(), added);
    return added;
}

TEST(Covers, ADrawingIsLeftOutOnlyWhenSomethingOpaqueSurelyLiesOverAllOfIt) {
    for (const CoverCase& c : CoverCases()) {
        // Sizes of the stage's shape, and two that bar it at a scale that
        // puts the stage's far edge inside a pixel.
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1600, 900}, std::pair{1024, 576},
                                            std::pair{1366, 768}, std::pair{1001, 800}}) {
            const std::string what = std::string(c.what) + " at " + std::to_string(width);
            // Stage, square and renderer are new for each size, so the count starts at zero and no
            // earlier frame plays a part.
            Stage stage;
            CountingSquare& square = Build(stage, c);
            Picture picture(width, height);
            Renderer renderer;
            renderer.RenderAll(stage, picture.Surface());
            // Read before the comparison below, which paints every drawing directly and so raises
            // the same counter.
            EXPECT_EQ(square.paints == 0, c.hidden) << what;
            ExpectSameAsDirectPaint(stage, picture, what);
        }
    }
}

TEST(Covers, ADrawingShowsAgainWhenItsCoverMovesAwayOrFades) {
    Stage stage;
    auto square = Make<CountingSquare>(40);
    square->SetPosition({600, 300});
    CountingSquare& shown = stage.Root().Add(std::move(square));
    Shape& cover = AddRectangle(stage.Root(), 0, 0, 1280, 720);
    Picture picture(1920, 1080);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(shown.paints, 0);

    // Only the cover changes; the square beneath has to be painted all the same, because its area
    // now shows it.
    cover.SetAlpha(0.5);
    renderer.Render(stage, picture.Surface());
    EXPECT_GT(shown.paints, 0);
    ExpectSameAsFullRepaint(stage, picture, "the cover faded");

    cover.SetAlpha(1);
    // Opaque again, but now starting at x = 700, clear of the square's 600 to 640.
    cover.SetX(700);
    // Taken after the comparison above, so that no paint made there can pass for one of the next
    // frame.
    const int before = shown.paints;
    renderer.Render(stage, picture.Surface());
    EXPECT_GT(shown.paints, before);
    ExpectSameAsFullRepaint(stage, picture, "the cover moved aside");
}

TEST(Covers, AShapeKnowsTheRectangleItsOpaqueFillsSurelyCover) {
    struct Case {
        const char* what;
        std::function<void(Shape&)> draw;
        double alpha;
        // Empty where no rectangle is surely covered.
        Rect opaque;
    };
    // A rounded corner of radius r falls short of its box corner by r x (1 - 1 / sqrt 2) along
    // each axis, 5.86 for a radius of 20. An inset of 7 therefore stays within the fill and leaves
    // 200 - 14 = 186 by 100 - 14 = 86. For a radius of 4 the inset is the whole radius.
    const std::vector<Case> cases = {
        {"a rectangle", [](Shape& s) { s.DrawRect(10, 20, 100, 50); }, 1, {10, 20, 100, 50}},
        {"a rectangle drawn from its far corner", [](Shape& s) { s.DrawRect(110, 70, -100, -50); }, 1,
         {10, 20, 100, 50}},
        {"a rectangle from a path", [](Shape& s) { s.DrawSvgPath("M 10 20 L 110 20 L 110 70 L 10 70 L 10 20"); }, 1,
         {10, 20, 100, 50}},
        {"rounded corners: the box less a third of the radius", [](Shape& s) { s.DrawRoundRect(0, 0, 200, 100, 20); },
         1, {7, 7, 186, 86}},
        {"small rounded corners: the box less the radius", [](Shape& s) { s.DrawRoundRect(0, 0, 200, 100, 4); }, 1,
         {4, 4, 192, 92}},
        {"a half transparent rectangle", [](Shape& s) { s.DrawRect(10, 20, 100, 50); }, 0.5, {}},
        {"a circle", [](Shape& s) { s.DrawCircle(50, 50, 50); }, 1, {}},
        {"a triangle", [](Shape& s) { s.DrawPolygon({{0, 0}, {100, 0}, {0, 100}}); }, 1, {}},
        {"a slanted four-sided outline", [](Shape& s) { s.DrawPolygon({{0, 0}, {100, 0}, {110, 50}, {10, 50}}); }, 1,
         {}},
        {"two outlines in one fill",
         [](Shape& s) { s.DrawSvgPath("M 0 0 H 100 V 100 H 0 Z M 20 20 V 80 H 80 V 20 Z"); }, 1, {}},
    };
    for (const Case& c : cases) {
        Shape shape;
        shape.BeginFill(0x336699, c.alpha);
        c.draw(shape);
        shape.EndFill();
        const Rect opaque = shape.OpaqueContent();
        // An empty result has no meaningful position, so only its emptiness is checked and the
        // edges are skipped.
        if (c.opaque.IsEmpty()) {
            EXPECT_TRUE(opaque.IsEmpty()) << c.what;
            continue;
        }
        EXPECT_NEAR(opaque.Left(), c.opaque.Left(), 1e-9) << c.what;
        EXPECT_NEAR(opaque.Top(), c.opaque.Top(), 1e-9) << c.what;
        EXPECT_NEAR(opaque.Right(), c.opaque.Right(), 1e-9) << c.what;
        EXPECT_NEAR(opaque.Bottom(), c.opaque.Bottom(), 1e-9) << c.what;
    }

    Shape largest;  // a stroke-only outline covers nothing; the largest opaque fill counts
    largest.SetLineStyle(2, 0x000000);
    largest.DrawRect(0, 0, 500, 500);
    // Ends the stroke, so that the two fills below are drawn without an outline.
    largest.ClearLineStyle();
    largest.BeginFill(0xFFFFFF);
    largest.DrawRect(0, 0, 50, 50);
    largest.EndFill();
    largest.BeginFill(0xFFFFFF);
    // 200 x 100 is 20000 square units against 2500 for the fill before it. The result is this one
    // rectangle, not a box around both.
    largest.DrawRect(100, 100, 200, 100);
    largest.EndFill();
    EXPECT_EQ(largest.OpaqueContent(), (Rect{100, 100, 200, 100}));
}

}  // namespace
