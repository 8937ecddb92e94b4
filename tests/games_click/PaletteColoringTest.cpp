// Palette colouring: Print_Color and Print_Color2 tint patches with the
// chosen palette colour and record its index in the patch's `ans`.
#include "ClickFixture.h"
#include "Pinwheel/Games/Print_Color.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace {

using Pinwheel::Games::Print_Color;
using Pinwheel::Games::Print_Color2;

// Clicks palette buttons and patches, then reads each patch's tint and its recorded colour index,
// which Check compares with the key. A palette click only changes the current colour; the next
// patch click applies it, so the order of clicks decides the result. Patches and palette buttons
// go on the screen before Init. The two templates mark an uncoloured patch differently:
// Print_Color with -1, Print_Color2 with -2.
class PaletteTest : public clickfixture::Screen {
protected:
    std::vector<platform::Clip*> Patches(const std::string& prefix, int count) { return Row(prefix, count, 10, 1); }
    std::vector<platform::Clip*> Palette(int count) { return Row("btnC", count, 600); }
    // The fallback 99 is none of the values expected in these tests, so a patch without `ans`
    // cannot be mistaken for an uncoloured one.
    static int Ans(const platform::Clip& patch) { return patch.Extra().GetOr<int>("ans", 99); }
    static std::uint32_t Tint(const platform::Clip& patch) { return patch.GetColorTransform().Color(); }
};

TEST_F(PaletteTest, APatchTakesTheChosenColourAsATintAndRecordsItsIndex) {
    auto patches = Patches("btn", 3);
    auto palette = Palette(3);
    Print_Color print;
    print.Init("btn", 3, {0xFF0000, 0xFFFF00, 0x0000FF}, {1, 0, 2}, *screen);
    // Frame 2 marks the current colour and frame 1 the others; colour 0 is current from the start.
    EXPECT_EQ(Frames(palette), (std::vector<int>{2, 1, 1}));

    Click(*patches[1]);  // before any palette click: colour 0
    EXPECT_EQ(Tint(*patches[1]), 0xFF0000u);
    EXPECT_EQ(Ans(*patches[1]), 0);

    Click(*palette[2]);
    EXPECT_EQ(Frames(palette), (std::vector<int>{1, 1, 2}));
    Click(*patches[2]);
    Click(*palette[1]);
    Click(*patches[0]);
    EXPECT_EQ(Tint(*patches[0]), 0xFFFF00u);
    // Patches 0, 1 and 2 now hold 1, 0 and 2, exactly the key.
    EXPECT_TRUE(print.Check());

    Click(*patches[0]);  // a coloured patch takes the new colour, here the same one
    Click(*palette[0]);
    // Patch 2 goes from colour 2 to colour 0 while the key wants 2, so this one patch makes Check
    // fail.
    Click(*patches[2]);
    EXPECT_EQ(Ans(*patches[2]), 0);
    EXPECT_FALSE(print.Check());

    print.Restart();
    for (platform::Clip* patch : patches) {
        EXPECT_EQ(Tint(*patch), 0xFFFFFFu);
        EXPECT_EQ(Ans(*patch), -1);
    }
    EXPECT_EQ(Frames(palette), (std::vector<int>{2, 1, 1}));
    Click(*patches[0]);
    EXPECT_EQ(Ans(*patches[0]), 0) << "Restart makes colour 0 current again";
}

TEST_F(PaletteTest, TheTintKeepsEachPixelsAlpha) {
    // A patch drawn half transparent, in red.
    platform::Clip& patch = clickfixture::AddClipWith(*screen, "btn0", 100, 100, [](platform::Shape& shape) {
        // Red under a green tint: if any of the patch's own colour came through, the red channel
        // would end up too high.
        shape.BeginFill(0xFF0000, 0.5);
        shape.DrawRect(0, 0, 40, 40);
        shape.EndFill();
    });
    Palette(1);
    Print_Color print;
    print.Init("btn", 1, {0x00FF00}, {0}, *screen);
    Click(patch);

    const clickfixture::Picture picture(*stage);
    const std::uint32_t tinted = picture.At(clickfixture::Centre(patch));
    // A spot away from the clips, which gives the bare stage colour to compute the mix from.
    const std::uint32_t background = picture.At({1270, 710});
    // Half-transparent pure green over the stage: each channel halfway
    // between the stage's and green's.
    using P = clickfixture::Picture;
    // Green adds nothing to red or blue, so these fall to half the background. A background
    // channel of 200 would give 100 here and (200 + 255) / 2 = 227 for green. The tolerance of 3
    // allows for rounding.
    EXPECT_NEAR(P::Red(tinted), P::Red(background) / 2, 3);
    EXPECT_NEAR(P::Green(tinted), (P::Green(background) + 255) / 2, 3);
    EXPECT_NEAR(P::Blue(tinted), P::Blue(background) / 2, 3);
}

TEST_F(PaletteTest, WithoutAKeyPrintColorAlwaysPassesAndPrintColor2OnlyWhileUncoloured) {
    auto patches = Patches("btn", 2);
    Palette(1);
    Print_Color free;
    free.Init("btn", 2, {0xFF0000}, std::nullopt, *screen);
    EXPECT_TRUE(free.Check());
    Click(*patches[0]);
    EXPECT_TRUE(free.Check());

    // A second set of patches under another prefix, so the click already made on btn0 does not
    // count against Print_Color2.
    auto others = Patches("mc", 2);
    Print_Color2 untouched;
    untouched.Init("mc", 2, {0xFF0000}, std::nullopt, *screen);
    EXPECT_TRUE(untouched.Check());
    Click(*others[1]);
    EXPECT_FALSE(untouched.Check());
}

TEST_F(PaletteTest, AnEmptyOrShortKeyNeverPassesAndExtraEntriesAreIgnored) {
    Patches("btn", 2);
    Palette(1);
    Print_Color empty, shortKey, longKey;
    empty.Init("btn", 2, {0xFF0000}, {}, *screen);
    // Patch 0 meets its -1, but patch 1 has no entry, and that alone makes Check fail.
    shortKey.Init("btn", 2, {0xFF0000}, {-1}, *screen);
    // Both untouched patches hold -1 and match; the 5 would belong to a third patch, beyond the
    // count of 2.
    longKey.Init("btn", 2, {0xFF0000}, {-1, -1, 5}, *screen);
    EXPECT_FALSE(empty.Check());
    EXPECT_FALSE(shortKey.Check());
    EXPECT_TRUE(longKey.Check());
}

TEST_F(PaletteTest, PrintColor2ReadsMinusOneAsAnyColourAndMinusTwoAsUncoloured) {
    auto patches = Patches("btn", 7);
    auto palette = Palette(2);
    Print_Color2 print;
    print.Init("btn", 7, {0x0000FF, 0xFFFF00}, {1, -2, 1, -2, 1, 0, 1}, *screen);
    EXPECT_EQ(Ans(*patches[0]), -2);

    // Clicked before the palette, so patch 5 takes colour 0 as its key entry asks. Patches 1 and 3
    // are left alone for their -2.
    Click(*patches[5]);
    Click(*palette[1]);
    for (int i : {0, 2, 4, 6}) Click(*patches[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(print.Check());
    EXPECT_FALSE(print.Check({1, -1, 1, -2, 1, 0, 1})) << "-1 asks for some colour on patch 1";
    // The current colour is still 1. That meets the passed key's -1 but breaks the stored key's
    // -2, so the two checks below differ.
    Click(*patches[1]);
    EXPECT_TRUE(print.Check({1, -1, 1, -2, 1, 0, 1}));
    EXPECT_FALSE(print.Check()) << "a key passed in is used for that call only";
}

TEST_F(PaletteTest, TwoTemplatesShareTheFixedPaletteAndEachFollowsItsClicks) {
    auto btns = Patches("btn", 1);
    auto mcs = Row("mc", 4, 200, 1);
    auto palette = Palette(2);
    Print_Color first, second;
    first.Init("btn", 1, {0xFF0000, 0x00FF00}, {1}, *screen);
    // For Print_Color, -1 is met by the untouched patches 0 to 2; only patch 3 has to be coloured.
    second.Init("mc", 4, {0xFF0000, 0x00FF00}, {-1, -1, -1, 1}, *screen);
    // One palette click has to reach both templates, since each keeps its own current colour.
    Click(*palette[1]);
    Click(*btns[0]);
    Click(*mcs[3]);
    EXPECT_EQ(Ans(*btns[0]), 1);
    EXPECT_EQ(Ans(*mcs[3]), 1);
    EXPECT_TRUE(first.Check());
    EXPECT_TRUE(second.Check());
}

TEST_F(PaletteTest, AClickOnAChildOfAPatchColoursTheWholePatch) {
    auto patches = Patches("btn", 1);
    Palette(1);
    platform::Clip& inner = clickfixture::AddButton(*patches[0], "part", 5, 5, 1, 10, 10);
    Print_Color print;
    print.Init("btn", 1, {0x0000FF}, {0}, *screen);
    // The click lands on the inner clip, yet the tint and the index must go to the patch given to
    // Init.
    Click(inner);
    EXPECT_EQ(Tint(*patches[0]), 0x0000FFu);
    EXPECT_TRUE(print.Check());
}

TEST_F(PaletteTest, AMissingPatchOrAnEmptyPaletteIsReportedAndNeverCrashes) {
    Patches("btn", 1);
    // Created before Init, because both reports are written while Init runs.
    platform::DebugCapture debug;
    Print_Color2 print;
    print.Init("btn", 2, {}, {-2, -1}, *screen);
    EXPECT_TRUE(debug.Contains("no child \"btn1\""));
    EXPECT_TRUE(debug.Contains("no colours"));
    Click(Named("btn0"));
    // With no colours there is nothing to apply, so the click leaves the patch uncoloured.
    EXPECT_EQ(Ans(Named("btn0")), -2);
    // Patch 0 meets its -2, so the failure comes from entry 1, which asks for some colour on the
    // patch that is not there.
    EXPECT_FALSE(print.Check()) << "the missing patch can never be coloured";
}

}  // namespace
