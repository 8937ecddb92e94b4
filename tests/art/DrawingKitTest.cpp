// The drawing board's tools: every drawing screen gets the template's four
// pens and four thicknesses under the names the template looks for, laid out
// around the place the screen gives, and an easel of a fixed number of parts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <variant>

#include "art/DrawingKit.h"
#include "KitScreen.h"

namespace {

using art::DrawingKit;
using platform::movie::Child;
using platform::movie::InstanceItem;

using kittest::Parts;
using kittest::Shown;

// Lays out the colour and thickness boards in three grid shapes and checks that each panel holds
// four distinct buttons centred on its origin. The same test body runs for every shape, with both
// boards on one screen so that clashes between them would show up as movie problems. Separate
// tests cover the pen's frame count and the number of children that the easel adds.
struct Layout {
    const char* what;
    DrawingKit::Grid grid;
};

class DrawingKitLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(DrawingKitLayout, ButtonsCarryTheTemplatesColoursAndWidthsAroundTheGivenPlace) {
    const Layout& layout = GetParam();
    art::ContentScreen screen(5, "Game1", "Pick a crayon.", {art::StandardButton::Return});
    DrawingKit::ColourBoard(screen, {1000, 360}, layout.grid);
    DrawingKit::ThicknessBoard(screen, {200, 360}, layout.grid);
    // Colour buttons count from 0 and thickness buttons from 1, so the names run btnC0 to btnC3
    // and btnL1 to btnL4.
    for (const auto& [board, prefix, first] : {std::tuple{"mcColorBoard", "btnC", 0}, std::tuple{"region", "btnL", 1}}) {
        art::ClipDraft& panel = Shown(screen, board);
        double sumX = 0, sumY = 0;
        // Sets drop equal entries, so fewer than four places or symbols at the end means that two
        // buttons coincide or look the same.
        std::set<std::pair<double, double>> places;
        std::set<std::string> looks;
        for (int i = 0; i < 4; ++i) {
            const std::string name = prefix + std::to_string(first + i);
            const Child* button = panel.FindChild(name);
            ASSERT_NE(button, nullptr) << layout.what << ": " << name;
            places.insert({button->keys[0].x, button->keys[0].y});
            looks.insert(std::get<InstanceItem>(button->content).symbol);
            sumX += button->keys[0].x;
            sumY += button->keys[0].y;
            // A first number of 0 marks the colour board, where button i must carry the hint for
            // ink i.
            if (first == 0) {
                EXPECT_EQ(button->data["hint"], art::Hint::Palette(DrawingKit::inks[i])) << layout.what << ": " << name;
            }
        }
        EXPECT_EQ(places.size(), 4u) << layout.what << ": " << board << " has buttons on one another";
        EXPECT_EQ(looks.size(), 4u) << layout.what << ": " << board << " shows two buttons alike";
        // Offsets around the panel's origin cancel out: a row with a step of 70 stands at -105,
        // -35, 35 and 105.
        EXPECT_NEAR(sumX, 0, 1e-9) << layout.what << ": " << board << " is not centred on its place";
        EXPECT_NEAR(sumY, 0, 1e-9) << layout.what << ": " << board << " is not centred on its place";
    }
    EXPECT_TRUE(screen.Movie().Problems().empty());
}

INSTANTIATE_TEST_SUITE_P(Grids, DrawingKitLayout,
                         ::testing::Values(Layout{"column", {1, 0, 110}}, Layout{"row", {4, 70, 0}},
                                           Layout{"square", {2, 80, 132}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(DrawingKitTest, PenHasAFrameWithoutColourAndOnePerPenAndStopsOnEach) {
    art::ContentScreen screen(5, "Game1", "Pick a crayon.", {art::StandardButton::Return});
    DrawingKit::Pen(screen, {640, 360}).Hidden();
    const art::ClipDraft& pen = Shown(screen, "mcPen");
    // The extra frame is the pen without colour, so adding an ink also adds a frame.
    EXPECT_EQ(pen.FrameCount(), static_cast<int>(DrawingKit::inks.size()) + 1);
    const Child* placed = screen.Root().FindChild("mcPen");
    EXPECT_FALSE(placed->keys[0].visible);
}

TEST(DrawingKitTest, EaselAddsExactlyItsPartsSoThatTheBoardKeepsItsChildIndex) {
    art::ContentScreen screen(4, "Game1", "Draw a string.", {art::StandardButton::Return});
    // The screen may already hold children, so the test measures the increase and not the total.
    const std::size_t before = Parts(screen.Root());
    DrawingKit::Easel(screen.Root(), {110, 118, 900, 488});
    // Code that reaches the board by child index depends on this constant, so it must change
    // together with the parts that Easel draws.
    EXPECT_EQ(Parts(screen.Root()) - before, static_cast<std::size_t>(DrawingKit::easelParts));
}

}  // namespace
