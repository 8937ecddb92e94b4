/*
 * Compares the bounds a Text reports with the ink it leaves in a rendered picture. Draw renders a
 * stage into a new picture of the same size, InkOf scans that for pixels that are not white, and
 * Within sets the resulting box against the bounds. Hit tests, redraw requests and warnings are
 * checked without looking at pixels.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Debug.h"
#include "platform/Text.h"

using namespace platform;
using fixture::Picture;

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Where the picture is not white: the ink's bounding box and its centre.
struct Ink {
    int count = 0;
    // Starting values that any pixel replaces, so min and max need no special first case. Without
    // ink the box stays inside out and Within accepts it, so count has to be checked as well.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    double centreX = 0;
};

Ink InkOf(const Picture& picture) {
    Ink ink;
    double sumX = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Only exact white is skipped, so the faint pixels at a glyph's blended edge count as
            // ink too.
            if (picture.Rgb(x, y) == kWhite) continue;
            ++ink.count;
            sumX += x;
            // Right and bottom are exclusive: ink in columns 10 to 12 gives left 10 and right 13,
            // so right - left is the width 3.
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x + 1);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y + 1);
        }
    if (ink.count) ink.centreX = sumX / ink.count;
    return ink;
}

Ink Draw(Stage& stage) {
    Picture picture(static_cast<int>(stage.Width()), static_cast<int>(stage.Height()));
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    return InkOf(picture);
}

bool Within(const Ink& ink, const Rect& bounds, double slack = 1) {
    return ink.left >= bounds.Left() - slack && ink.right <= bounds.Right() + slack &&
           ink.top >= bounds.Top() - slack && ink.bottom <= bounds.Bottom() + slack;
}
}  // namespace

TEST(Text, DrawsItsGlyphsInsideBoundsOfTheirSize) {
    Stage stage(300, 100);
    Text& text = stage.Root().Add(Make<Text>("Hello", TextStyle{"Andika", 32, 0x000000}));
    text.SetPosition({10, 10});
    const Rect bounds = text.Bounds();
    EXPECT_EQ(bounds.x, 10);
    EXPECT_GT(bounds.width, 60);
    EXPECT_LT(bounds.width, 130);
    EXPECT_GE(bounds.height, 32);
    EXPECT_LT(bounds.height, 60);

    const Ink ink = Draw(stage);
    EXPECT_GT(ink.count, 200);
    EXPECT_TRUE(Within(ink, bounds)) << ink.left << "," << ink.top << " to " << ink.right << "," << ink.bottom;
    EXPECT_GT(ink.right - ink.left, bounds.width * 0.8);
}

TEST(Text, ABoxHasItsOwnWidthAndAlignsTheLinesInIt) {
    struct Case {
        TextAlign align;
        double minCentre, maxCentre;  // ink centre, in a 200 wide box at x = 0
    };
    // The word is much narrower than the box, so the centre of its ink tells the alignments apart:
    // near 100 when centred, and in mirrored ranges at the two sides.
    const Case cases[] = {
        {TextAlign::Left, 0, 60},
        {TextAlign::Center, 90, 110},
        {TextAlign::Right, 140, 200},
    };
    for (const Case& c : cases) {
        Stage stage(200, 100);
        TextStyle style;
        style.align = c.align;
        Text& text = stage.Root().Add(Make<Text>("seven", style, 200));
        EXPECT_EQ(text.ContentBounds().x, 0);
        EXPECT_EQ(text.ContentBounds().width, 200);
        const Ink ink = Draw(stage);
        EXPECT_GT(ink.centreX, c.minCentre) << static_cast<int>(c.align);
        EXPECT_LT(ink.centreX, c.maxCentre) << static_cast<int>(c.align);
    }
    // Words that do not fit wrap onto more lines of the same box.
    Text one("one two", {}, 400), wrapped("one two three four five six", {}, 120);
    // Height stands for the number of lines: two lines would be about twice the height of one, so
    // more than 2.5 times needs at least three.
    EXPECT_GT(wrapped.ContentBounds().height, one.ContentBounds().height * 2.5);
    EXPECT_EQ(wrapped.ContentBounds().width, 120);
}

TEST(Text, ATurnedTextIsDrawnWhereItsTurnedBoundsAre) {
    Stage flat(300, 300), turned(300, 300);
    Text& a = flat.Root().Add(Make<Text>("Turn me", TextStyle{"Andika", 30, 0x000000}));
    a.SetPosition({40, 40});
    Text& b = turned.Root().Add(Make<Text>("Turn me", TextStyle{"Andika", 30, 0x000000}));
    b.SetPosition({150, 40});
    b.SetRotation(90);
    const Ink flatInk = Draw(flat), turnedInk = Draw(turned);
    EXPECT_TRUE(Within(turnedInk, b.Bounds()));
    EXPECT_GT(turnedInk.bottom - turnedInk.top, turnedInk.right - turnedInk.left);
    EXPECT_NEAR(turnedInk.count, flatInk.count, flatInk.count * 0.15);
}

TEST(Text, HitsAndPointerTargetAreTheTextBox) {
    Stage stage(300, 100);
    Text& text = stage.Root().Add(Make<Text>("word", TextStyle{}, 150));
    text.SetPosition({20, 20});
    const Rect box = text.ContentBounds();
    EXPECT_TRUE(text.HitsContent({box.width - 1, box.height / 2}));  // blank part of the box
    EXPECT_FALSE(text.HitsContent({box.width + 1, box.height / 2}));
    EXPECT_FALSE(text.HitsContent({10, -1}));
    // These are stage coordinates, those above the text's own: x 160 is 140 inside the box of
    // width 150, while x 200 is 180 and falls through to the root.
    EXPECT_EQ(&stage.PointerTargetAt({160, 30}), &text);
    EXPECT_EQ(&stage.PointerTargetAt({200, 30}), &stage.Root());
    // Empty text without a box draws and hits nothing.
    Text empty("");
    EXPECT_TRUE(empty.ContentBounds().IsEmpty());
    EXPECT_FALSE(empty.HitsContent({0, 0}));
}

TEST(Text, ChangesAskForARepaintAndEqualValuesDoNot) {
    Stage stage(300, 100);
    Text& text = stage.Root().Add(Make<Text>("one"));
    Picture picture(300, 100);
    Renderer renderer;
    // Rendering settles the redraw owed for adding the text; without it NeedsRedraw could not show
    // that equal values ask for nothing.
    renderer.Render(stage, picture.Surface());
    const double oneWidth = text.ContentBounds().width;

    text.SetText("one");
    text.SetStyle(text.Style());
    EXPECT_FALSE(stage.NeedsRedraw());
    text.SetText("one two three");
    EXPECT_TRUE(stage.NeedsRedraw());
    EXPECT_GT(text.ContentBounds().width, oneWidth * 2);
    // Settles the redraw for the new words, so that the next request can only come from the style.
    renderer.Render(stage, picture.Surface());
    TextStyle bigger = text.Style();
    bigger.size = 48;
    text.SetStyle(bigger);
    EXPECT_TRUE(stage.NeedsRedraw());
    EXPECT_GT(text.ContentBounds().height, 48);
}

TEST(Text, BrokenTextIsShownWithAWarning) {
    DebugCapture debug;
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    Text text(std::string("a\xff" "b"));
    EXPECT_FALSE(text.ContentBounds().IsEmpty());
    EXPECT_TRUE(debug.Contains("invalid UTF-8"));
    Text odd("x", TextStyle{"No Such Font", -5});  // unknown font, unusable size: still drawn
    EXPECT_FALSE(odd.ContentBounds().IsEmpty());
}
