/*
 * Small stages are painted through a Renderer into a cairo image, and single pixels are read back
 * and compared with colours worked out by hand. The damage tests render once for a baseline,
 * change the tree, and render again with the same Renderer and surface, which repaints only what
 * changed. ExpectSameAsFullRepaint then draws the tree directly into a new picture, so stale
 * pixels or kept pictures show up as differences. Later renders rest on what the earlier one left
 * in the surface, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RenderFixture.h"
#include "platform/Debug.h"
#include "platform/DrawingCache.h"
#include "platform/Shape.h"
#include "platform/StrokeLayer.h"
#include "platform/Text.h"

using namespace platform;
using fixture::ColorNear;
using fixture::ExpectSameAsFullRepaint;
using fixture::Picture;

namespace {
// The stage's ground reads as this white where nothing is drawn, so the blended colours expected
// below are worked out over it. These constants carry no alpha and compare directly with
// Picture::Rgb.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// The rectangle's place is part of the path, while the shape itself stays at its parent's origin.
// The parent takes the shape over, and the reference returned serves for later changes.
Shape& AddRect(Clip& parent, double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
    auto shape = Make<Shape>();
    shape->BeginFill(color, alpha);
    shape->DrawRect(x, y, w, h);
    shape->EndFill();
    return parent.Add(std::move(shape));
}

}  // namespace

// The expected colours are the tint blended over white by the fill's alpha. Green at 0.5 leaves
// half of white's red and blue, 127.5 or about 0x80, giving 0x80FF80; blue at 0.25 leaves three
// quarters, 191 or 0xBF.
TEST(Effects, SolidTintRecoloursEveryDrawnPixelAndKeepsItsAlpha) {
    struct Case {
        double fillAlpha;
        std::uint32_t tint;
        std::uint32_t expected;  // over the white stage
    };
    const Case cases[] = {
        {1.0, 0x00FF00, 0x00FF00},
        {0.5, 0x00FF00, 0x80FF80},
        {1.0, 0x000000, 0x000000},
        {0.25, 0x0000FF, 0xBFBFFF},
    };
    for (const Case& c : cases) {
        Stage stage(200, 100);
        Clip& patch = fixture::AddClip(stage.Root(), "patch", 10, 10);
        AddRect(patch, 0, 0, 40, 40, kRed, c.fillAlpha);
        AddRect(patch, 40, 0, 40, 40, kBlue, c.fillAlpha);  // children take the tint too
        patch.SetTint(c.tint);
        Picture picture(200, 100);
        Renderer renderer;
        renderer.Render(stage, picture.Surface());
        // The patch sits at 10, so its boxes span x from 10 to 50 and from 50 to 90. The reads at
        // 30 and 70 fall in one each, and 120 lies beyond both.
        EXPECT_TRUE(ColorNear(picture.Rgb(30, 30), c.expected)) << "alpha " << c.fillAlpha;
        EXPECT_TRUE(ColorNear(picture.Rgb(70, 30), c.expected)) << "alpha " << c.fillAlpha;
        EXPECT_EQ(picture.Rgb(120, 30), kWhite);
        EXPECT_EQ(patch.GetColorTransform().Color(), c.tint);
    }
}

// Each channel is multiplied, then offset. For the red box, darker gives red 255 * 0.5, about
// 0x80, and blue 0 + 100, which is 0x64, hence 0x800064. The alpha multiplier instead lets the
// white stage through.
TEST(Effects, AColourTransformMapsEachChannelOfTheDrawnPixels) {
    struct Case {
        ColorTransform ct;
        std::uint32_t expected;  // of a red box over white
    };
    ColorTransform darker;
    darker.redMultiplier = 0.5;
    darker.blueOffset = 100;
    ColorTransform halfAlpha;
    halfAlpha.alphaMultiplier = 0.5;
    ColorTransform tintedAndFaded;
    // The expected 0x8080FF shows that the set colour and the alpha multiplier work together: red
    // becomes blue, then half of it mixes with white.
    tintedAndFaded.SetColor(0x0000FF);
    tintedAndFaded.alphaMultiplier = 0.5;
    const Case cases[] = {{darker, 0x800064}, {halfAlpha, 0xFF8080}, {tintedAndFaded, 0x8080FF}};
    for (const Case& c : cases) {
        Stage stage(100, 100);
        Clip& clip = fixture::AddBox(stage.Root(), "box", 10, 10, 40, 40, kRed);
        clip.SetColorTransform(c.ct);
        Picture picture(100, 100);
        Renderer renderer;
        renderer.Render(stage, picture.Surface());
        EXPECT_TRUE(ColorNear(picture.Rgb(30, 30), c.expected));
        EXPECT_EQ(picture.Rgb(70, 70), kWhite);  // undrawn pixels stay as they were
    }
}

TEST(Effects, AlphaFadesTheClipAsOneGroup) {
    Stage stage(200, 100);
    Clip& clip = fixture::AddClip(stage.Root(), "faded", 10, 10);
    AddRect(clip, 0, 0, 60, 60, kRed);
    AddRect(clip, 30, 0, 60, 60, kBlue);  // overlaps the red one from x = 30 to 60
    clip.SetAlpha(0.5);
    Picture picture(200, 100);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    // Faded as one picture: where blue covers red only blue shows, at half.
    EXPECT_TRUE(ColorNear(picture.Rgb(20, 40), 0xFF8080));
    // Here both boxes overlap. Faded one by one they would give about 0x8040C0, red at half
    // showing through blue at half; as a group the overlap reads the same as blue alone at x = 85.
    EXPECT_TRUE(ColorNear(picture.Rgb(55, 40), 0x8080FF));
    EXPECT_TRUE(ColorNear(picture.Rgb(85, 40), 0x8080FF));
}

TEST(Effects, ADrawingFadedOnItsOwnLooksTheSameFromItsKeptPicture) {
    // A ring like the speaker's pulse over a drawing, and a text, faded by
    // steps: each frame, and a repaint from the kept pictures, must equal a
    // full repaint.
    Stage stage(200, 100);
    AddRect(stage.Root(), 20, 20, 60, 60, kBlue);
    auto ring = Make<Shape>();
    ring->SetLineStyle(6, 0xFF8800);
    ring->DrawCircle(0, 0, 30);
    Shape& shown = stage.Root().Add(std::move(ring));
    shown.SetPosition({60.5, 50});
    Text& caption = stage.Root().Add(Make<Text>("hello", TextStyle{"Andika", 24, 0x202020}));
    caption.SetPosition({110, 30});
    // One and a half times the stage, so the ring's centre at 60.5 lands at 90.75, between pixels,
    // and the kept picture has to match that phase as well.
    Picture picture(300, 150);
    Renderer renderer;
    // The repeated 0.8 and 0.25 give frames in which neither object changes. At 0.0 the ring
    // vanishes altogether, and the last step must bring it back in full.
    for (double alpha : {1.0, 0.8, 0.8, 0.5, 0.25, 0.25, 0.0, 1.0}) {
        shown.SetAlpha(alpha);
        // The caption fades the opposite way, from 0.5 while the ring is opaque up to 1 when the
        // ring is gone, so the two need different alphas in one frame.
        caption.SetAlpha(1 - alpha / 2);
        renderer.Render(stage, picture.Surface());
        ExpectSameAsFullRepaint(stage, picture, "alpha " + std::to_string(alpha));
        // RenderAll paints the whole stage again with nothing changed since the frame before, so
        // it may draw from kept pictures where the frame above drew directly.
        renderer.RenderAll(stage, picture.Surface());
        ExpectSameAsFullRepaint(stage, picture, "repainted at alpha " + std::to_string(alpha));
    }
}

// The box covers x from 80 to 120 and y from 30 to 70. The probes lie 3 pixels outside its left,
// right and top edges and 2 pixels inside its left edge, well within reach of a blur of 10.
TEST(Effects, GlowLightsTheEdgeOfTheShape) {
    struct Case {
        const char* name;
        bool inner, knockout;
        std::uint32_t centre;  // colour at the middle of the box
        bool glowJustOutside, glowJustInside;
    };
    const Case cases[] = {
        {"outer", false, false, kBlue, true, false},
        {"outer knockout", false, true, kWhite, true, false},
        {"inner", true, false, kBlue, false, true},
    };
    for (const Case& c : cases) {
        Stage stage(200, 100);
        Clip& piece = fixture::AddClip(stage.Root(), "piece", 80, 30);
        AddRect(piece, 0, 0, 40, 40, kBlue);
        GlowFilter glow;
        glow.color = kRed;
        glow.blurX = glow.blurY = 10;
        glow.inner = c.inner;
        // With knockout the shape itself is left out, so the middle of the box reads as the white
        // stage while the glow around it stays.
        glow.knockout = c.knockout;
        piece.SetFilters({glow});
        Picture picture(200, 100);
        Renderer renderer;
        renderer.Render(stage, picture.Surface());

        // White has as much green as red and plain blue has no red, so neither passes. A
        // half-strength glow does: over white it is 0xFF8080, over blue 0x800080.
        auto reddish = [&](int x, int y) {
            const std::uint32_t p = picture.Rgb(x, y);
            return static_cast<int>((p >> 16) & 0xFF) > static_cast<int>((p >> 8) & 0xFF) + 60 &&
                   static_cast<int>((p >> 16) & 0xFF) > 100;
        };
        EXPECT_TRUE(ColorNear(picture.Rgb(100, 50), c.centre)) << c.name;
        EXPECT_EQ(reddish(77, 50), c.glowJustOutside) << c.name;
        EXPECT_EQ(reddish(123, 50), c.glowJustOutside) << c.name;
        EXPECT_EQ(reddish(100, 27), c.glowJustOutside) << c.name;
        EXPECT_EQ(reddish(82, 50), c.glowJustInside) << c.name;
        EXPECT_EQ(picture.Rgb(40, 50), kWhite) << c.name;  // far from the piece
    }
}

// The smaller of the two ratios sets the scale. At 160 x 100 they are 0.125 and about 0.139, so
// the stage becomes 160 x 90 and the 10 spare rows split into 5 above and 5 below.
TEST(Letterbox, TheStageIsScaledUniformlyCentredAndBarred) {
    struct Case {
        int width, height;
        double scale, left, top;
    };
    const Case cases[] = {
        {160, 100, 0.125, 0, 5},  // 16:10: bars above and below
        {200, 90, 0.125, 20, 0},  // wider: bars left and right
        {320, 180, 0.25, 0, 0},   // 16:9: no bars
    };
    for (const Case& c : cases) {
        const Matrix fit = Renderer::Fit(1280, 720, c.width, c.height);
        // Exact comparison works because 0.125 and 0.25 have no rounding error in binary.
        EXPECT_EQ(fit, (Matrix{c.scale, 0, 0, c.scale, c.left, c.top})) << c.width << "x" << c.height;
        // OutputToStage undoes the fit. For 160 x 100 the centre (80, 50) loses the offset (0, 5)
        // and is divided by 0.125, which gives (640, 360).
        const Point centre = Renderer::OutputToStage({c.width / 2.0, c.height / 2.0}, 1280, 720, c.width, c.height);
        EXPECT_NEAR(centre.x, 640, 1e-9);
        EXPECT_NEAR(centre.y, 360, 1e-9);

        Stage stage;
        AddRect(stage.Root(), 0, 0, 1280, 720, kRed);
        Picture picture(c.width, c.height);
        // Green is neither the stage's red nor the bars' black, so a pixel the renderer fails to
        // cover would stand out.
        picture.Fill(0x00FF00);
        Renderer renderer;
        const Rect repainted = renderer.Render(stage, picture.Surface());
        EXPECT_EQ(repainted, (Rect{0, 0, double(c.width), double(c.height)}));
        EXPECT_EQ(picture.Rgb(c.width / 2, c.height / 2), kRed);
        const int stageRight = static_cast<int>(c.left + 1280 * c.scale);
        const int stageBottom = static_cast<int>(c.top + 720 * c.scale);
        for (int x : {0, c.width - 1})
            for (int y : {0, c.height - 1}) {
                // The right and bottom edges are exclusive. At 200 x 90 the stage takes columns 20
                // to 179, so columns 0 and 199 both belong to bars.
                const bool inStage = x >= c.left && x < stageRight && y >= c.top && y < stageBottom;
                EXPECT_EQ(picture.Rgb(x, y), inStage ? kRed : 0x000000) << c.width << "x" << c.height << " at " << x
                                                                        << "," << y;
            }
    }
}

TEST(Letterbox, TheBarsTakeTheSetColourOrFollowThePage) {
    constexpr std::uint32_t kTeal = 0x008080, kCream = 0xFFF0C8;
    // 200 x 90: bars of 20 pixels left and right of a 160 x 90 stage.
    auto barColour = [](const Picture& p) { return p.Rgb(5, 45); };
    Stage stage;
    Shape& page = AddRect(stage.Root(), 0, 0, 1280, 720, kCream);
    // In the output this piece covers rows 37.5 to 50, and barColour reads row 45 right beside it.
    // Bars that simply took the colour next to them would read blue there.
    AddRect(stage.Root(), 0, 300, 40, 100, kBlue);  // a piece at the edge, not the page
    Picture picture(200, 90);
    Renderer renderer;

    renderer.SetLetterboxColour(kTeal);
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(barColour(picture), kTeal);
    EXPECT_EQ(renderer.LetterboxColour(), kTeal);

    // Nothing on the stage changes between the two renders, so switching the mode has to be enough
    // to repaint the bars.
    renderer.SetLetterboxFollowsPage(true);
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(barColour(picture), kCream) << "the page's colour, not the piece's";
    EXPECT_EQ(picture.Rgb(199, 10), kCream);

    // A new page: the repaint reaches the edges, and the bars follow at once.
    page.Clear();
    page.BeginFill(kRed);
    page.DrawRect(0, 0, 1280, 720);
    page.EndFill();
    // The page alone covers only the 160 pixels between the bars; the reported area must take in
    // the bars too, or whoever shows just that area would keep the old bar colour on screen.
    const Rect repainted = renderer.Render(stage, picture.Surface());
    EXPECT_EQ(barColour(picture), kRed);
    EXPECT_EQ(repainted, (Rect{0, 0, 200, 90})) << "the repainted bars are part of what is shown";
    EXPECT_EQ(picture.Rgb(100, 45), kRed);

    // A change away from the edges leaves the bars alone.
    AddRect(stage.Root(), 600, 300, 50, 50, kWhite);
    // At a scale of 0.125 the patch is about 6 pixels wide, so a repaint of 50 or more would mean
    // that the bars or the page had been dragged in.
    EXPECT_LT(renderer.Render(stage, picture.Surface()).width, 50);
    EXPECT_EQ(barColour(picture), kRed);

    renderer.SetLetterboxFollowsPage(false);
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(barColour(picture), kTeal) << "the set colour again";
}

TEST(Damage, AnUnchangedFrameRepaintsNothing) {
    Stage stage(200, 100);
    fixture::AddBox(stage.Root(), "piece", 20, 20, 40, 40);
    Picture picture(200, 100);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    EXPECT_FALSE(stage.NeedsRedraw());
    stage.Tick();
    // The renderer goes by the stage's damage and does not look at the surface, so this green
    // stays unless something is painted over it.
    picture.Fill(0x00FF00);  // anything repainted would show
    EXPECT_TRUE(renderer.Render(stage, picture.Surface()).IsEmpty());
    EXPECT_EQ(picture.CountOther(0, 0, 200, 100, 0x00FF00), 0);
}

// At twice the size the box goes from (40, 40) to (120, 60), 80 pixels square. One rectangle
// around both is 160 x 100, or 16000 pixels, below the limit of 25600, which leaves room for a
// margin.
TEST(Damage, AMovedPieceRepaintsOnlyItsOldAndNewArea) {
    Stage stage(400, 200);
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 20, 20, 40, 40, kRed);
    fixture::AddBox(stage.Root(), "other", 300, 120, 60, 60, kBlue);
    Picture picture(800, 400);  // shown at twice the stage size
    Renderer renderer;
    renderer.Render(stage, picture.Surface());

    piece.SetPosition({60, 30});
    const Rect repainted = renderer.Render(stage, picture.Surface());
    const Rect oldArea{40, 40, 80, 80}, newArea{120, 60, 80, 80}, otherArea{600, 240, 120, 120};
    // Uniting with an area leaves a rectangle unchanged only if it already holds that area, so
    // these two lines test containment.
    EXPECT_EQ(repainted.United(oldArea), repainted);
    EXPECT_EQ(repainted.United(newArea), repainted);
    EXPECT_FALSE(repainted.Intersects(otherArea));
    EXPECT_LT(repainted.width * repainted.height, 4 * 80.0 * 80.0);
    EXPECT_EQ(picture.Rgb(50, 50), kWhite);
    EXPECT_EQ(picture.Rgb(150, 100), kRed);
    ExpectSameAsFullRepaint(stage, picture, "moved piece");
}

TEST(Damage, TheKeptPictureAlwaysMatchesAFullRepaint) {
    // Plain pointers into the stage's tree, which owns the objects. They are set anew for each
    // case, and the remove case is done with piece once it has run.
    struct Scene {
        Clip* group;
        Clip* piece;
        Clip* glowing;
        Text* caption;
        StrokeLayer* strokes;
    };
    struct Case {
        const char* what;
        std::function<void(Stage&, Scene&)> change;
    };
    const Case cases[] = {
        {"tint", [](Stage&, Scene& s) { s.piece->SetTint(0x00FF00); }},
        {"hide", [](Stage&, Scene& s) { s.piece->SetVisible(false); }},
        {"fade", [](Stage&, Scene& s) { s.piece->SetAlpha(0.3); }},
        {"turn", [](Stage&, Scene& s) { s.piece->SetRotation(30); }},
        {"moved by whole pixels", [](Stage&, Scene& s) { s.piece->SetPosition({s.piece->X() + 7, s.piece->Y() - 3}); }},
        {"moved by part of a pixel", [](Stage&, Scene& s) { s.piece->SetX(s.piece->X() + 0.4); }},
        {"drawing redrawn in another colour",
         [](Stage&, Scene& s) {
             // Relies on AddBox making the Shape the first child of the clip it returns.
             auto* shape = dynamic_cast<Shape*>(s.piece->ChildAt(0));
             shape->Clear();
             shape->BeginFill(0x00AA00);
             shape->DrawRect(0, 0, 40, 40);
             shape->EndFill();
         }},
        {"text recoloured",
         [](Stage&, Scene& s) {
             // Style is read into a copy, altered and set back whole, so the caption learns of the
             // new colour through SetStyle.
             TextStyle style = s.caption->Style();
             style.color = kRed;
             s.caption->SetStyle(style);
         }},
        {"remove", [](Stage&, Scene& s) { s.group->RemoveChild(*s.piece); }},
        {"bring to top", [](Stage&, Scene& s) { s.group->SetChildIndex(*s.glowing, 0); }},
        {"glow added", [](Stage&, Scene& s) { s.piece->SetFilters({GlowFilter{}}); }},
        {"glow dropped", [](Stage&, Scene& s) { s.glowing->SetFilters({}); }},
        {"group moved with a glowing child", [](Stage&, Scene& s) { s.group->SetX(s.group->X() + 37); }},
        {"text changed", [](Stage&, Scene& s) { s.caption->SetText("a much longer caption"); }},
        {"stroke drawn",
         [](Stage&, Scene& s) {
             s.strokes->SetLineStyle(6, kBlue);
             s.strokes->MoveTo(10, 150);
             s.strokes->LineTo(200, 170);
         }},
        {"added", [](Stage&, Scene& s) { fixture::AddBox(*s.group, "new", 250, 10, 30, 30, 0x00AA00); }},
    };
    for (const Case& c : cases) {
        // A new stage, picture and renderer for each case keep one change from hiding or repairing
        // what another left behind.
        Stage stage(400, 200);
        Scene scene{};
        scene.group = &fixture::AddClip(stage.Root(), "group", 10, 10);
        scene.piece = &fixture::AddBox(*scene.group, "piece", 20, 20, 40, 40, kRed);
        // It overlaps the piece from (50, 40) to (60, 60) in the group, so order, tint and glow
        // affect pixels that both objects share.
        scene.glowing = &fixture::AddBox(*scene.group, "glowing", 50, 40, 40, 40, kBlue);
        scene.glowing->SetFilters({GlowFilter{0xFF00FF, 1, 12, 12, 2, 2, false, false}});
        scene.caption = &stage.Root().Add(Make<Text>("caption", TextStyle{}));
        scene.caption->SetPosition({200, 100});
        scene.strokes = &stage.Root().Add(Make<StrokeLayer>(Rect{0, 0, 400, 200}, 1.0));
        Picture picture(400, 200);
        Renderer renderer;
        renderer.Render(stage, picture.Surface());
        c.change(stage, scene);
        // First the change must cause a repaint at all; then the comparison shows that the
        // repainted area was large enough, since an area too small leaves old pixels behind.
        EXPECT_FALSE(renderer.Render(stage, picture.Surface()).IsEmpty()) << c.what;
        ExpectSameAsFullRepaint(stage, picture, c.what);
    }
}

// A frame measures the tree in place when it lists the same objects in the
// same order; here they do, but one group now hangs from another and takes
// its place and scale, so every measure below it must be new.
TEST(Damage, AGroupMovedUnderAnotherAtTheSamePlaceInPaintOrderPaintsAnew) {
    Stage stage(200, 100);
    Clip& first = fixture::AddBox(stage.Root(), "first", 10, 10, 30, 30);
    Clip& second = fixture::AddBox(stage.Root(), "second", 100, 40, 30, 30);
    Picture picture(300, 150);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    // A second frame without changes comes first, so the move below meets measures already carried
    // over from one frame to the next.
    renderer.Render(stage, picture.Surface());
    first.SetScale(1.5);
    // RemoveChild hands the box over and AddChild takes it in, so second still refers to the same
    // object. Its place (100, 40) now counts inside first: 10 + 1.5 * 100 = 160 across and 10 +
    // 1.5 * 40 = 70 down.
    first.AddChild(stage.Root().RemoveChild(second));
    renderer.Render(stage, picture.Surface());
    ExpectSameAsFullRepaint(stage, picture, "moved under the first group");
    // In the first group's scaled space this puts the box at 10 + 1.5 * 20 = 40 across the stage.
    second.SetX(20);
    renderer.Render(stage, picture.Surface());
    ExpectSameAsFullRepaint(stage, picture, "then moved inside it");
}

TEST(Damage, ADrawingIsKeptAsAPictureOnlyOnceItIsPaintedAgainAsItIs) {
    Stage stage(200, 100);
    // The five boxes differ in their own paths and not in position, so each is a look of its own
    // and none can share another's picture.
    for (int i = 0; i < 5; ++i) AddRect(stage.Root(), 10 + i * 30, 10, 20, 20, kRed);
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 20, 50, 30, 30);
    Picture picture(300, 150);  // 1.5 times the stage: moves land between pixels
    Renderer renderer;
    // This cache is shared and outlives a single renderer, so the count of pictures is taken as a
    // difference around each step and not as a total.
    DrawingCache& cache = DrawingCache::Shared();
    auto picturesMadeBy = [&](const std::function<void()>& step) {
        const long before = cache.PicturesDrawn();
        step();
        renderer.Render(stage, picture.Surface());
        return cache.PicturesDrawn() - before;
    };
    EXPECT_EQ(picturesMadeBy([] {}), 0) << "a new screen's first frame draws directly";
    // Six are the five boxes and the drawing inside piece. InvalidateAll has them painted a second
    // time with nothing changed, which is what earns them a picture.
    EXPECT_EQ(picturesMadeBy([&] { stage.InvalidateAll(); }), 6) << "painted again as they were: kept";
    EXPECT_EQ(picturesMadeBy([&] { stage.InvalidateAll(); }), 0) << "kept pictures are copied";
    // A piece moved to a new sub-pixel phase each frame is drawn directly;
    // a phase it showed before is a look seen again, and kept.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(picturesMadeBy([&] { piece.SetX(20 + i * 0.2); }), 0) << "move " << i;
    // Shown at 1.5, the three moves put the piece at 30.3, 30.6 and 30.9. Now 22.2 becomes 33.3,
    // the same fraction as the first move, so that look is seen for the second time.
    EXPECT_EQ(picturesMadeBy([&] { piece.SetX(22.2); }), 1) << "a phase seen before";
    ExpectSameAsFullRepaint(stage, picture, "after the moves");
}

TEST(Damage, ANewTargetOrInvalidateAllRepaintsEverything) {
    Stage stage(200, 100);
    fixture::AddBox(stage.Root(), "piece", 20, 20, 40, 40);
    Picture first(200, 100), second(400, 200);
    Renderer renderer;
    renderer.Render(stage, first.Surface());
    // The second surface holds nothing from earlier frames, so all of it is painted although no
    // object changed. Once it has been painted, the next frame is empty again.
    EXPECT_EQ(renderer.Render(stage, second.Surface()), (Rect{0, 0, 400, 200}));
    EXPECT_TRUE(renderer.Render(stage, second.Surface()).IsEmpty());
    stage.InvalidateAll();
    EXPECT_EQ(renderer.Render(stage, second.Surface()), (Rect{0, 0, 400, 200}));
}

// No stage is involved. The clip's position and scale apply: the red box spans x from 10 to 30 and
// y from 5 to 25, and the hidden one would span x from 50 to 70, where the last read falls.
TEST(Painting, PaintObjectDrawsOneSubtreeWithItsOwnTransform) {
    Clip piece;
    piece.SetPosition({10, 5});
    piece.SetScale(2);
    AddRect(piece, 0, 0, 10, 10, kRed);
    Clip& hidden = fixture::AddClip(piece, "hidden");
    AddRect(hidden, 20, 0, 10, 10, kBlue);
    hidden.SetVisible(false);
    Picture picture(100, 50);
    // A new cairo surface is transparent black and PaintObject lays no ground, so the white has to
    // come first.
    picture.Fill(kWhite);
    cairo_t* cr = cairo_create(picture.Surface());
    Renderer::PaintObject(cr, piece);
    cairo_destroy(cr);
    EXPECT_EQ(picture.Rgb(20, 15), kRed);
    EXPECT_EQ(picture.Rgb(32, 15), kWhite);
    EXPECT_EQ(picture.Rgb(55, 15), kWhite);  // hidden child
}

TEST(StagePng, WritesThePictureAtTheAskedSizeAndLeavesTheDamageAlone) {
    Stage stage(200, 100);
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 0, 0, 100, 100, kRed);
    Picture shown(200, 100);
    Renderer renderer;
    renderer.Render(stage, shown.Surface());
    // Moved after the render, so this damage is still waiting when the PNG is written.
    piece.SetX(100);

    const std::string path = (std::filesystem::temp_directory_path() / "pinwheel-render-test.png").string();
    // The stage is fitted at the smaller ratio, 2, and becomes 400 x 200 with bars of 25 rows
    // above and below. The moved box then covers x from 200 to 400.
    ASSERT_TRUE(SaveStagePng(stage, path.c_str(), 400, 250));
    Picture saved(cairo_image_surface_create_from_png(path.c_str()));
    // The file can go at once, because cairo has already read the whole image into memory.
    std::filesystem::remove(path);
    ASSERT_EQ(saved.Width(), 400);
    ASSERT_EQ(saved.Height(), 250);
    EXPECT_EQ(saved.Rgb(300, 125), kRed);
    EXPECT_EQ(saved.Rgb(100, 125), kWhite);
    EXPECT_EQ(saved.Rgb(200, 10), 0x000000);  // bar above the 400 x 200 stage
    // The front end's renderer still repaints the move.
    EXPECT_TRUE(stage.NeedsRedraw());
    EXPECT_FALSE(renderer.Render(stage, shown.Surface()).IsEmpty());
    EXPECT_EQ(shown.Rgb(150, 50), kRed);

    // Has to exist before the failing save, so that it catches the message naming the path.
    DebugCapture debug;
    EXPECT_FALSE(SaveStagePng(stage, "/nonexistent-folder/stage.png"));
    EXPECT_TRUE(debug.Contains("/nonexistent-folder/stage.png"));
    EXPECT_FALSE(SaveStagePng(stage, path.c_str(), 0, 10));
}

TEST(Painting, AFlattenedOrMisplacedObjectDoesNotStopTheFrame) {
    Stage stage(200, 100);
    Clip& flat = fixture::AddBox(stage.Root(), "flat", 50, 50, 40, 40, kBlue);
    flat.SetRotation(45);
    // A zero scale leaves a matrix that cannot be inverted. Cairo puts a context given such a
    // matrix into an error state, and everything drawn on it afterwards is ignored.
    flat.SetScaleY(0);  // a line on the stage: bounds, but no pixels
    Clip& lost = fixture::AddBox(stage.Root(), "lost", 0, 0, 40, 40, kBlue);
    // NaN makes every ordered comparison false, so bounds built from it cannot be relied on to
    // fall inside or outside the stage.
    lost.SetX(std::nan(""));
    // Added last and so painted after the two bad objects: its red pixels prove that the frame
    // went on past them.
    fixture::AddBox(stage.Root(), "after", 120, 20, 40, 40, kRed);
    Picture picture(200, 100);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(picture.Rgb(140, 40), kRed);
    EXPECT_EQ(picture.Rgb(50, 50), kWhite);

    Picture direct(200, 100);  // drawn without kept pictures, straight into one context
    direct.Fill(kWhite);
    cairo_t* cr = cairo_create(direct.Surface());
    Renderer::PaintObject(cr, stage.Root());
    // Cairo errors stick to the context, so a clean status at the end means that no object along
    // the way broke it.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    EXPECT_EQ(direct.Rgb(140, 40), kRed);
}

// A frame keeps the measure of the subtrees that did not change; a change
// deep in one, or a window that moves its clipped objects, must still show.
TEST(Damage, KeptMeasuresFollowEveryChange) {
    Stage stage(400, 200);
    Clip& outer = fixture::AddClip(stage.Root(), "outer", 10, 10);
    Clip& inner = fixture::AddClip(outer, "inner", 20, 20);
    Clip& deep = fixture::AddBox(inner, "deep", 10, 10, 30, 30, kRed);
    Clip& other = fixture::AddBox(stage.Root(), "other", 200, 50, 40, 40, kBlue);
    Clip& window = fixture::AddBox(stage.Root(), "window", 250, 100, 60, 60, 0xEEEEEE);
    Clip& clipped = fixture::AddBox(stage.Root(), "clipped", 240, 90, 90, 90, 0x00AA00);
    // Window and clipped are siblings tied only by this call, so moving the window changes how
    // clipped shows without touching anything in clipped's own subtree.
    clipped.ClipToWindow(&window);
    Picture picture(400, 200);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    // The changes run in turn on one stage, so each frame starts from the measures the previous
    // one kept. Moving deep, two groups down, must be noticed although outer itself stays as it
    // was.
    const std::function<void()> changes[] = {
        [&] { deep.SetX(deep.X() + 13); },
        [&] { dynamic_cast<Shape*>(deep.ChildAt(0))->DrawRect(40, 0, 10, 10); },
        [&] { other.SetY(other.Y() + 9); },
        [&] { window.SetX(window.X() - 30); },
        [&] { inner.SetRotation(15); },
        [&] { outer.SetChildIndex(inner, 0); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change();
        renderer.Render(stage, picture.Surface());
        ExpectSameAsFullRepaint(stage, picture, "change " + std::to_string(step++));
    }
}

// A glowing or recoloured subtree is kept as a layer while it stays as it
// is; every change in it, of it, or around it must still show, and a
// repaint of part of it from the kept layer must equal a full repaint.
TEST(Damage, KeptEffectLayersFollowEveryChange) {
    Stage stage(400, 200);
    Clip& glowing = fixture::AddClip(stage.Root(), "glowing", 60, 50);
    Clip& part = fixture::AddBox(glowing, "part", 0, 0, 40, 40, kRed);
    fixture::AddBox(glowing, "other part", 30, 20, 30, 30, kBlue);
    glowing.SetFilters({GlowFilter{0x00AA00, 1, 12, 12, 2, 2, false, false}});
    Clip& recoloured = fixture::AddBox(stage.Root(), "recoloured", 250, 60, 50, 50, kBlue);
    ColorTransform halfRed;
    halfRed.redMultiplier = 0.5;
    // On the blue box the multiplier has no red to work on, so the offset alone adds 100, or 0x64,
    // and the box shows as 0x6400FF.
    halfRed.redOffset = 100;
    recoloured.SetColorTransform(halfRed);
    Clip& passer = fixture::AddBox(stage.Root(), "passer", 0, 120, 30, 30, 0x888888);
    Picture picture(600, 300);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    // The steps build on one another. Removing part comes last, because earlier steps still reach
    // into it.
    const std::function<void()> changes[] = {
        [&] { passer.SetPosition({70, 60}); },  // over part of the glow: repainted from the kept layer
        [&] { passer.SetPosition({260, 70}); },
        [&] { part.SetX(part.X() + 7); },
        [&] {
            auto* drawing = dynamic_cast<Shape*>(part.ChildAt(0));
            drawing->BeginFill(0xFFFF00);
            drawing->DrawRect(10, 10, 10, 10);
            drawing->EndFill();
        },
        [&] { glowing.SetX(glowing.X() + 0.5); },
        [&] { glowing.SetAlpha(0.6); },
        [&] { glowing.SetFilters({GlowFilter{0xFF00FF, 1, 20, 4, 3, 1, true, false}}); },
        [&] { recoloured.SetTint(0x00FF00); },
        [&] { recoloured.ChildAt(0)->SetScaleX(1.5); },
        [&] { glowing.RemoveChild(part); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change();
        renderer.Render(stage, picture.Surface());
        ExpectSameAsFullRepaint(stage, picture, "change " + std::to_string(step));
        // A stale layer outside the damaged area would go unnoticed in the frame above; painting
        // everything again brings it into view. The counter goes up only in the last message, so
        // both checks of a step report the same number.
        renderer.RenderAll(stage, picture.Surface());
        ExpectSameAsFullRepaint(stage, picture, "repainted after change " + std::to_string(step++));
    }
}
