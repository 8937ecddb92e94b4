// Clipping to a rectangle: what lies outside an object's clip rectangle, or
// outside the window it is clipped to, is not measured, hit or pressed; a
// press there reaches what lies below.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/Debug.h"

using namespace platform;

namespace {

// A panel at (100, 100) holding a 100 x 400 column and a piece at its
// bottom; something below it all, and a window at (100, 100) 100 x 150.
struct Tray {
    Stage stage;
    Clip& below = fixture::AddBox(stage.Root(), "below", 0, 0, 400, 600, 0x00AA00);
    Clip& window = fixture::AddBox(stage.Root(), "window", 100, 100, 100, 150, 0xFFFFFF);
    Clip& panel = fixture::AddClip(stage.Root(), "panel", 100, 100);
    Clip& column = fixture::AddBox(panel, "column", 0, 0, 100, 400, 0xCCCCCC);
    Clip& piece = fixture::AddBox(panel, "piece", 10, 300, 40, 40, 0xAA0000);
};

TEST(ClipRect, ClippedAwayPartsAreNeitherMeasuredNorHitNorPressed) {
    struct Case {
        const char* what;
        std::function<void(Tray&)> clip;
    };
    const Case cases[] = {
        {"own clip rectangle", [](Tray& t) { t.panel.SetClipRect(Rect{0, 0, 100, 150}); }},
        {"clipped to the window", [](Tray& t) { t.panel.ClipToWindow(&t.window); }},
        {"window with a clip rectangle of its own",
         [](Tray& t) {
             fixture::AddBox(t.window, "frame", -20, -20, 140, 400);  // draws past the window
             t.window.SetClipRect(Rect{0, 0, 100, 150});
             t.panel.ClipToWindow(&t.window);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tray t;
        c.clip(t);
        const Point onPiece{130, 420}, inside{150, 150};
        EXPECT_EQ(t.panel.Bounds(nullptr), (Rect{100, 100, 100, 150}));
        EXPECT_EQ(t.panel.Height(), 150);
        EXPECT_EQ(t.panel.UnclippedBounds(nullptr), (Rect{100, 100, 100, 400}));
        EXPECT_FALSE(t.piece.HitTestShape(onPiece));
        EXPECT_FALSE(t.panel.HitTestShape(onPiece));
        EXPECT_FALSE(t.panel.HitTestBox(onPiece));
        EXPECT_EQ(&t.stage.PointerTargetAt(onPiece), &t.below) << "the press passes the clipped-away piece";
        EXPECT_EQ(t.stage.TopmostDrawnAt(onPiece)->Parent(), &t.below);
        EXPECT_EQ(&t.stage.PointerTargetAt(inside), &t.column);

        // Scrolled up under the window, the piece comes into reach.
        t.panel.SetY(-100);
        const Point scrolledPiece{130, 220};
        if (c.what == std::string("own clip rectangle")) {
            // An own clip rectangle moves with the panel: the piece stays out.
            EXPECT_EQ(&t.stage.PointerTargetAt(scrolledPiece), &t.window);
        } else {
            EXPECT_EQ(&t.stage.PointerTargetAt(scrolledPiece), &t.piece);
            EXPECT_TRUE(t.piece.HitTestShape(scrolledPiece));
            EXPECT_EQ(t.panel.Bounds(nullptr), (Rect{100, 100, 100, 150}));
        }
    }
}

TEST(ClipRect, TransformsCarryTheClippingAndAGoneWindowClipsNothing) {
    Tray t;
    t.panel.SetClipRect(Rect{0, 0, 100, 150});
    t.panel.SetScale(2);  // the clip rectangle covers 200 x 300 on the stage
    EXPECT_EQ(t.panel.Bounds(nullptr), (Rect{100, 100, 200, 300}));
    EXPECT_TRUE(t.panel.HitTestShape({290, 390}));
    EXPECT_FALSE(t.panel.HitTestShape({290, 410}));
    t.panel.SetClipRect(std::nullopt);
    EXPECT_EQ(t.panel.Bounds(nullptr), (Rect{100, 100, 200, 800}));

    t.panel.SetScale(1);
    t.panel.ClipToWindow(&t.window);
    ASSERT_TRUE(t.panel.IsClipped());
    t.window.SetY(300);  // the clipping follows the window
    EXPECT_EQ(&t.stage.PointerTargetAt({130, 420}), &t.piece);
    Owner<DisplayObject> gone = t.stage.Root().RemoveChild(t.window);
    gone.reset();
    EXPECT_EQ(t.panel.Bounds(nullptr), (Rect{100, 100, 100, 400})) << "a window that is gone clips nothing";
}

TEST(ClipRect, WindowsThatHoldOrClipEachOtherDoNotMeasureForEver) {
    Tray t;
    // The panel inside its own window, and two windows clipping each other.
    Clip& holder = fixture::AddBox(t.stage.Root(), "holder", 500, 0, 100, 100);
    Clip& inner = fixture::AddBox(holder, "inner", 0, 0, 100, 300);
    inner.ClipToWindow(&holder);
    t.panel.ClipToWindow(&t.window);
    t.window.ClipToWindow(&t.panel);
    EXPECT_FALSE(holder.Bounds(nullptr).IsEmpty());
    EXPECT_FALSE(t.panel.Bounds(nullptr).IsEmpty());
    EXPECT_NE(&t.stage.PointerTargetAt({550, 50}), &t.stage.Root());

    DebugCapture debug;
    t.panel.ClipToWindow(&t.panel);
    EXPECT_FALSE(t.panel.ClipWindow());
    EXPECT_TRUE(debug.Contains("cannot be its own clipping window"));
}

TEST(ClipRect, AnEmptyClipRectangleHidesEverythingAndANonNumberOneIsRefused) {
    Tray t;
    t.panel.SetClipRect(Rect{0, 0, 0, 0});
    EXPECT_TRUE(t.panel.Bounds(nullptr).IsEmpty());
    EXPECT_EQ(&t.stage.PointerTargetAt({150, 150}), &t.window);
    DebugCapture debug;
    t.panel.SetClipRect(Rect{0, 0, std::nan(""), 10});
    EXPECT_FALSE(t.panel.ClipRect());
    EXPECT_TRUE(debug.Contains("clip rectangle of \"panel\" is not a number"));
}

}  // namespace
