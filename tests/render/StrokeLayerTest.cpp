/*
 * Draws lines with a StrokeLayer and checks them in three ways: as pixels rendered into a picture,
 * as the bounds the layer reports for its ink, and as answers to hit tests. A stroke runs from the
 * point of the last MoveTo or LineTo, so a MoveTo comes before the first LineTo. Ink is confined
 * to the rectangle given at construction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/Debug.h"
#include "platform/StrokeLayer.h"

using namespace platform;
using fixture::ColorNear;
using fixture::Picture;

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
}

TEST(StrokeLayer, SegmentsAreDrawnInTheirColourThicknessAndRoundEnds) {
    struct Case {
        double thickness;
        std::uint32_t color;
        double pixelsPerUnit;
    };
    const Case cases[] = {{4, 0xFF0000, 1.5}, {10, 0x0000FF, 1.5}, {16, 0x00AA00, 2}, {10, 0x000000, 1}};
    for (const Case& c : cases) {
        Stage stage(200, 100);
        auto& layer = stage.Root().Add(Make<StrokeLayer>(Rect{0, 0, 200, 100}, c.pixelsPerUnit));
        layer.SetLineStyle(c.thickness, c.color);
        layer.MoveTo(40, 30);
        layer.LineTo(160, 30);
        layer.LineTo(160, 80);  // a corner
        EXPECT_EQ(layer.SegmentCount(), 2);
        Picture picture(200, 100);
        Renderer renderer;
        renderer.Render(stage, picture.Surface());

        // The probes keep 1.5 units away from the stroke's edge on both sides, because edge pixels
        // may be blended. Thickness 10 gives half 5, inside floor(3.5) = 3 and outside ceil(6.5) =
        // 7, so y 33 must be coloured and y 37 white. Thickness 4 gives inside 0, the centre line
        // itself.
        const double half = c.thickness / 2;
        const int inside = static_cast<int>(std::floor(half - 1.5));
        const int outside = static_cast<int>(std::ceil(half + 1.5));
        const std::string what = "thickness " + std::to_string(c.thickness);
        EXPECT_TRUE(ColorNear(picture.Rgb(100, 30), c.color, 10)) << what;
        EXPECT_TRUE(ColorNear(picture.Rgb(100, 30 + inside), c.color, 40)) << what;
        EXPECT_EQ(picture.Rgb(100, 30 + outside), kWhite) << what;
        EXPECT_EQ(picture.Rgb(100, 30 - outside), kWhite) << what;
        // Round cap before the start, and the corner filled round.
        EXPECT_TRUE(ColorNear(picture.Rgb(40 - inside, 30), c.color, 40)) << what;
        EXPECT_TRUE(ColorNear(picture.Rgb(160 + inside, 30), c.color, 40)) << what;
        EXPECT_EQ(picture.Rgb(40 - outside, 30), kWhite) << what;

        const Rect inked = layer.ContentBounds();
        // The bounds must hold the whole stroke, cap included, and may exceed it by at most 2
        // units: for thickness 10 the left edge lies between 33 and 35.
        EXPECT_LE(inked.Left(), 40 - half);
        EXPECT_GE(inked.Left(), 40 - half - 2);
        EXPECT_GE(inked.Bottom(), 80 + half);
        EXPECT_LE(inked.Bottom(), 80 + half + 2);
    }
}

TEST(StrokeLayer, HitTestsReadTheInkAndClearErasesIt) {
    Stage stage(200, 100);
    Clip& group = fixture::AddClip(stage.Root(), "group");
    auto& layer = group.Add(Make<StrokeLayer>(Rect{0, 0, 200, 100}));
    EXPECT_TRUE(layer.ContentBounds().IsEmpty());
    EXPECT_FALSE(layer.HitsContent({50, 50}));
    EXPECT_EQ(stage.TopmostDrawnAt({50, 50}), nullptr);

    layer.SetLineStyle(8, 0x333333);
    layer.MoveTo(20, 50);
    layer.LineTo(180, 50);
    EXPECT_TRUE(layer.HitsContent({100, 52}));
    // Thickness 8 around y 50 inks y 46 to 54, so 52 and 48 hit and 60 misses.
    EXPECT_FALSE(layer.HitsContent({100, 60}));
    EXPECT_FALSE(layer.HitsContent({-5, 50}));
    EXPECT_FALSE(layer.HitsContent({1e9, 50}));
    EXPECT_TRUE(group.HitTestShape({100, 48}));
    EXPECT_EQ(stage.TopmostDrawnAt({100, 50}), &layer);
    // The layer is what is drawn there, yet pointer input goes to the clip that holds it.
    EXPECT_EQ(&stage.PointerTargetAt({100, 50}), &group);

    Picture picture(200, 100);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    EXPECT_NE(picture.Rgb(100, 50), kWhite);
    layer.Clear();
    EXPECT_EQ(layer.SegmentCount(), 0);
    EXPECT_TRUE(layer.ContentBounds().IsEmpty());
    EXPECT_FALSE(layer.HitsContent({100, 50}));
    // The same picture is drawn again, so the count also proves that the old stroke's pixels were
    // painted over.
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(picture.CountOther(0, 0, 200, 100, kWhite), 0);
}

TEST(StrokeLayer, StrokesStayInsideTheAreaAndBadPointsDrawNothing) {
    DebugCapture debug;
    StrokeLayer layer(Rect{100, 100, 50, 50}, 2);
    layer.SetLineStyle(4, 0xFF0000);
    layer.MoveTo(0, 0);
    layer.LineTo(300, 300);  // crosses the area
    const Rect inked = layer.ContentBounds();
    EXPECT_EQ(inked, (Rect{100, 100, 50, 50}));
    EXPECT_TRUE(layer.HitsContent({125, 125}));
    // Inside the area, but about 10.6 units from the diagonal (15 / √2), well beyond the half
    // thickness of 2.
    EXPECT_FALSE(layer.HitsContent({125, 140}));

    layer.LineTo(std::nan(""), 5);
    layer.MoveTo(INFINITY, 0);
    EXPECT_TRUE(debug.Contains("not a number"));
    EXPECT_EQ(layer.ContentBounds(), inked);

    StrokeLayer offArea(Rect{0, 0, 100, 100});
    offArea.MoveTo(500, 500);
    offArea.LineTo(600, 600);
    EXPECT_TRUE(offArea.ContentBounds().IsEmpty());
}
