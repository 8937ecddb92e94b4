// The index's exit button in kiosk mode: only a press held for two seconds
// ends the program, while a ring fills up around the button; a tap, a
// shorter press or a finger that slides off does nothing but a debug line.
#include <cairo.h>

#include <cstring>

#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

// The colour of one stage pixel as the program paints the whole stage.
std::uint32_t PixelAt(platform::Stage& stage, platform::Point p) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720);
    platform::Renderer renderer;
    renderer.RenderAll(stage, surface);
    cairo_surface_flush(surface);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(surface) + static_cast<int>(p.y) * cairo_image_surface_get_stride(surface) +
                    static_cast<int>(p.x) * 4,
                sizeof pixel);
    cairo_surface_destroy(surface);
    return pixel & 0xFFFFFF;
}

bool LooksOrange(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 220 && g > 100 && g < 180 && b < 60;
}

class KioskExitTest : public ShellTest {
protected:
    void TearDown() override {
        Codes::Index::SetKiosk(false);
        ShellTest::TearDown();
    }

    platform::Point ExitCentre() {
        platform::DisplayObject* exit = IndexScreen().ChildByName("btnExit");
        if (!exit) throw std::runtime_error("no btnExit");
        const platform::Rect box = exit->Bounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    void Press(platform::Point p) {
        GetStage().PointerMove(p);
        GetStage().PointerDown(p);
    }

    platform::Clip* Ring() { return IndexScreen().ClipByName("exitRing"); }
    bool RingShown() { return Ring() && Ring()->Visible(); }
    // The straight pieces of the filled part of the ring (its track is the
    // first path).
    std::size_t FilledPieces() {
        const auto* arc = Ring() ? Ring()->Child<platform::Shape>("arc") : nullptr;
        if (!arc || arc->Paths().size() < 2) return 0;
        return arc->Paths()[1].segments.size() - 1;
    }
};

TEST_F(KioskExitTest, OnlyAPressHeldTwoSecondsEnds) {
    struct Case {
        const char* what;
        bool kiosk;
        double heldMs;
        bool exits;
    };
    const Case cases[] = {
        {"a tap outside kiosk mode", false, 0, true},
        {"a tap in kiosk mode", true, 0, false},
        {"a press of 1.5 s", true, 1500, false},
        {"a press of 1.9 s", true, 1900, false},
        {"a press of 2 s", true, Codes::Index::exitHoldMs + 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Codes::Index::SetKiosk(c.kiosk);
        StartIndex();
        // The index's quiet time for taps is over.
        GetStage().Advance(1000);
        Press(ExitCentre());
        if (c.heldMs > 0) GetStage().Advance(c.heldMs);
        // In kiosk mode the hold itself ends the program; outside it, the click.
        if (c.kiosk) {
            EXPECT_EQ(GetStage().ExitRequested(), c.exits) << "while held";
        }
        GetStage().PointerUp(ExitCentre());
        Ticks(2);
        EXPECT_EQ(GetStage().ExitRequested(), c.exits) << "after the release";
        if (c.kiosk) {
            EXPECT_EQ(DebugLines().Contains("exit button was let go after"), !c.exits);
            EXPECT_EQ(DebugLines().Contains("exit button was held 2000 ms"), c.exits);
        }
    }
}

TEST_F(KioskExitTest, TheRingGrowsWhilePressedAndVanishesOnRelease) {
    Codes::Index::SetKiosk(true);
    StartIndex();
    GetStage().Advance(1000);
    EXPECT_FALSE(RingShown()) << "no ring before a press";

    Press(ExitCentre());
    GetStage().Advance(500);
    ASSERT_TRUE(RingShown());
    const std::size_t quarter = FilledPieces();
    GetStage().Advance(1000);
    const std::size_t threeQuarters = FilledPieces();
    EXPECT_GT(quarter, 0u);
    EXPECT_GT(threeQuarters, quarter);
    // The ring lies around the button, not on it, and a finger on it is
    // still on the button.
    const platform::Rect ring = Ring()->Bounds(nullptr);
    const platform::Rect button = IndexScreen().ChildByName("btnExit")->Bounds(nullptr);
    EXPECT_LT(ring.x, button.x);
    EXPECT_GT(ring.x + ring.width, button.x + button.width);
    EXPECT_EQ(&GetStage().PointerTargetAt(ExitCentre()), IndexScreen().ChildByName("btnExit"));

    // Three quarters round, clockwise from the top: the bottom of the ring
    // is filled, the upper left not yet.
    const double radius = ring.width / 2 - 4;
    const platform::Point centre = ExitCentre();
    const platform::Point bottom{centre.x, centre.y + radius}, upperLeft{centre.x - radius * 0.7071, centre.y - radius * 0.7071};
    EXPECT_TRUE(LooksOrange(PixelAt(GetStage(), bottom))) << std::hex << PixelAt(GetStage(), bottom);
    EXPECT_FALSE(LooksOrange(PixelAt(GetStage(), upperLeft))) << std::hex << PixelAt(GetStage(), upperLeft);

    GetStage().PointerUp(ExitCentre());
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(LooksOrange(PixelAt(GetStage(), bottom)));
    GetStage().Advance(1000);
    EXPECT_FALSE(GetStage().ExitRequested()) << "the timer of the hold went with it";

    // A new press starts from an empty ring.
    Press(ExitCentre());
    GetStage().Advance(100);
    ASSERT_TRUE(RingShown());
    EXPECT_LT(FilledPieces(), quarter);
}

TEST_F(KioskExitTest, AFingerThatSlidesOffOrIsLiftedElsewhereEndsTheHold) {
    struct Case {
        const char* what;
        platform::Point releaseAt;
        bool liftWhileAway;
    };
    // Lesson button 0 lies elsewhere on the index; far below it, nothing
    // of the index is drawn.
    const Case cases[] = {{"slides off and stays down", {30, 60}, false},
                          {"slides off and lifts over nothing", {640, 719}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Codes::Index::SetKiosk(true);
        StartIndex();
        GetStage().Advance(1000);
        Press(ExitCentre());
        GetStage().Advance(500);
        GetStage().PointerMove(c.releaseAt);
        if (c.liftWhileAway) GetStage().PointerUp(c.releaseAt);
        GetStage().Advance(100);
        EXPECT_FALSE(RingShown());
        // Coming back onto the button later does not pick the hold up again.
        GetStage().PointerMove(ExitCentre());
        GetStage().Advance(Codes::Index::exitHoldMs);
        EXPECT_FALSE(GetStage().ExitRequested());
    }
}

}  // namespace
}  // namespace shell
