// A palette column: its buttons centred on the place given, `step` apart
// from the top, under the name prefix the template reads, each hinted with
// its colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ContentArt.h"

namespace {

// Places one palette column for each ColumnCase and reads its buttons back by name to check their
// hints and places. The colours and the centre stay the same while the step and the prefix vary.
// The field `what` also becomes the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct ColumnCase {
    const char* what;
    double step;
    std::string prefix;
};

class PaletteColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(PaletteColumn, ButtonsStandCentredInOrderUnderTheirPrefix) {
    const ColumnCase& c = GetParam();
    const std::vector<std::uint32_t> colours = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0x333333};
    art::ContentScreen screen(11, "Baobao", "Colour the balloons.", {art::StandardButton::Return});
    screen.PaletteColumn({80, 362}, colours, c.step, c.prefix);
    // Five buttons reach two steps to each side of the centre: with a step of 96 the first stands
    // at 362 - 192 = 170 and the last at 554.
    const double top = 362 - (colours.size() - 1) / 2.0 * c.step;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string name = c.prefix + std::to_string(i);
        const platform::movie::Child* button = screen.Root().FindChild(name);
        ASSERT_NE(button, nullptr) << c.what << ": " << name;
        EXPECT_EQ(button->data["hint"], art::Hint::Palette(colours[i])) << c.what << ": " << name;
        EXPECT_DOUBLE_EQ(button->keys[0].x, 80) << c.what << ": " << name;
        EXPECT_NEAR(button->keys[0].y, top + i * c.step, 1e-9) << c.what << ": " << name << " is out of its place";
    }
    if (c.prefix != "btnC") {
        // Catches a column that ignores its prefix and falls back to the usual names.
        EXPECT_EQ(screen.Root().FindChild("btnC0"), nullptr) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, PaletteColumn,
                         ::testing::Values(ColumnCase{"kit", art::ContentScreen::paletteStep, "btnC"},
                                           ColumnCase{"tight", 96, "btnC"}, ColumnCase{"named", 120, "color"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
