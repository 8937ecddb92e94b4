// The numbers of the counting screens: number slots carry the empty text
// that the number check writes into, and numeral cards keep one symbol per
// number, size and card colour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "art/CountingKit.h"
#include "KitScreen.h"

namespace {

using art::CountingKit;
using platform::movie::Child;
using platform::movie::InstanceItem;
using platform::movie::TextItem;

using kittest::Shown;

// Places number slots, numeral cards and rows through the counting kit and inspects the draft in
// memory, so nothing is written to disk. Each slot case supplies a function that puts one kind of
// slot on a new screen, and one shared test body then checks its hint and its text child. The
// remaining tests compare symbols by address to see which parts share one, and check row positions
// as bare numbers.
struct SlotCase {
    const char* what;
    std::function<void(art::ContentScreen&)> place;
    bool writtenVisible;
};

class NumberSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(NumberSlots, HoldAnEmptyTxtForTheCheckAndAskForTheirNumber) {
    const SlotCase& c = GetParam();
    art::ContentScreen screen(7, "Game2", "Put the numbers in the boxes.", {art::StandardButton::Return});
    c.place(screen);
    const Child* slot = screen.Root().FindChild("area0");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->data["hint"], art::Hint::Slot("4"));
    // The text sits inside the symbol that the slot shows, not on the root, so the lookup goes
    // through Shown.
    const Child* txt = Shown(screen, "area0").FindChild("txt");
    ASSERT_NE(txt, nullptr) << c.what << ": the check has nowhere to write";
    // This must be an ASSERT: std::get on the next line throws if the child holds anything but
    // text.
    ASSERT_TRUE(std::holds_alternative<TextItem>(txt->content)) << c.what;
    EXPECT_EQ(std::get<TextItem>(txt->content).text, "") << c.what << ": a slot must not show a number before the check";
    // A quiet slot still has its text child; only the visibility of its first key differs.
    EXPECT_EQ(txt->keys[0].visible, c.writtenVisible) << c.what;
    EXPECT_TRUE(screen.Movie().Problems().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NumberSlots,
    ::testing::Values(
        SlotCase{"plain",
                 [](art::ContentScreen& s) { CountingKit::NumberSlot(s, "area0", 4, {200, 300}, 110); }, true},
        SlotCase{"quiet",
                 [](art::ContentScreen& s) {
                     CountingKit::NumberSlot(s, "area0", 4, {200, 300}, 110, CountingKit::Written::Hidden);
                 },
                 false},
        SlotCase{"dots", [](art::ContentScreen& s) { CountingKit::DotNumberSlot(s, "area0", 4, {200, 300}, 124); },
                 true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CountingKitTest, SlotsOfOneSizeShareASymbolButAQuietSlotIsNotAShownOne) {
    art::ContentScreen screen(7, "Game2", "Put the numbers in the boxes.", {art::StandardButton::Return});
    CountingKit::NumberSlot(screen, "area0", 4, {200, 300}, 110);
    CountingKit::NumberSlot(screen, "area1", 2, {400, 300}, 110);
    CountingKit::NumberSlot(screen, "area2", 3, {600, 300}, 110, CountingKit::Written::Hidden);
    // Shown returns a reference to the movie's own symbol, so equal addresses mean one shared
    // symbol. The numbers 4 and 2 differ here, which shows that the number is not part of what
    // separates plain slots.
    EXPECT_EQ(&Shown(screen, "area0"), &Shown(screen, "area1"));
    EXPECT_NE(&Shown(screen, "area0"), &Shown(screen, "area2"));
}

TEST(CountingKitTest, NumeralCardsDifferByNumberSizeAndCard) {
    art::MovieDraft movie;
    // Each later call changes one property against this card: the number, the size, the colour, or
    // the dots.
    art::ClipDraft& seven = CountingKit::NumeralFace(movie, 7, 96);
    EXPECT_EQ(&seven, &CountingKit::NumeralFace(movie, 7, 96));
    EXPECT_NE(&seven, &CountingKit::NumeralFace(movie, 8, 96));
    EXPECT_NE(&seven, &CountingKit::NumeralFace(movie, 7, 120));
    EXPECT_NE(&seven, &CountingKit::NumeralFace(movie, 7, 96, art::Colours::paper));
    EXPECT_NE(&seven, &CountingKit::NumeralWithDots(movie, 7, 96));
}

TEST(CountingKitTest, RowsFillATopRowOfFiveBeforeTheSecond) {
    struct Case {
        int count;
        int top, bottom;  // how many stand in each row
    };
    // Eight, for example, must split into five above and three below.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {5, 5, 0}, {6, 5, 1}, {8, 5, 3}, {10, 5, 5}};
    for (const Case& c : cases) {
        const auto places = CountingKit::RowPlaces(c.count);
        ASSERT_EQ(places.size(), static_cast<std::size_t>(c.count)) << c.count;
        int top = 0, bottom = 0;
        double sumX = 0;
        // A row at y = 0 counts as the top one, so a single row on the centre line is not taken
        // for a second row.
        for (const platform::Point& p : places) {
            (p.y <= 0 ? top : bottom) += 1;
            EXPECT_GE(p.x, -2) << c.count << ": wider than five";
            EXPECT_LE(p.x, 2) << c.count << ": wider than five";
            // Only single rows are summed: places at -1, 0 and 1 give 0. For counts above five the
            // sum stays 0 and the check after the loop holds by itself.
            if (c.count <= 5) sumX += p.x;
        }
        EXPECT_EQ(top, c.top) << c.count;
        EXPECT_EQ(bottom, c.bottom) << c.count;
        EXPECT_DOUBLE_EQ(sumX, 0) << c.count << ": a single row is not centred";
    }
}

}  // namespace
