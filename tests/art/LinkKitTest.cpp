// Link cards: the point sits on the edge its line leaves by, a card without
// a side has none, and an unjudged card carries no hint for the solvers.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "art/LinkKit.h"
#include "KitScreen.h"

namespace {

using art::LinkKit;
using Side = art::LinkKit::Side;

// Checks link cards from three sides: the point's offset worked out from a side alone, the parts
// and hint a placed card ends up with, and when two cards share a symbol. The placing tests let
// LinkKit add cards to a ContentScreen, then look each one up by its instance name under Root()
// and read its data or its symbol.
TEST(LinkKitTest, PointSitsOnTheEdgeOfItsSide) {
    struct Case {
        Side side;
        double x, y;
    };
    // Offsets count from the card's centre with y growing downwards: a card of 300 by 88 gives 300
    // / 2 = 150 to either side and 88 / 2 = 44 up or down.
    const Case cases[] = {{Side::Left, -150, 0}, {Side::Right, 150, 0}, {Side::Top, 0, -44}, {Side::Bottom, 0, 44},
                          {Side::None, 0, 0}};
    for (const Case& c : cases) {
        const platform::Point p = LinkKit::PointOf(c.side, 300, 88);
        EXPECT_DOUBLE_EQ(p.x, c.x) << static_cast<int>(c.side);
        EXPECT_DOUBLE_EQ(p.y, c.y) << static_cast<int>(c.side);
    }
}

using kittest::Parts;

TEST(LinkKitTest, ACardWithoutASideHasNoPointAndAnUnjudgedCardNoHint) {
    art::ContentScreen screen(12, "Game3", "Join each number to its group.", {art::StandardButton::Return});
    const auto face = [](art::ClipDraft&) {};
    LinkKit::Card(screen, "btn0", "WithPoint", 120, 120, Side::Right, face, {300, 300}, art::Hint::Link("3"));
    LinkKit::Card(screen, "btn1", "Hub", 120, 120, Side::None, face, {600, 300}, nullptr);
    // Both cards have the same size and an empty face, so the one part of difference is the point.
    EXPECT_EQ(Parts(screen.Movie().Symbol("WithPoint")), Parts(screen.Movie().Symbol("Hub")) + 1);
    EXPECT_EQ(screen.Root().FindChild("btn0")->data["hint"], art::Hint::Link("3"));
    EXPECT_FALSE(screen.Root().FindChild("btn1")->data.contains("hint"));
}

TEST(LinkKitTest, ThingCardsOfAnotherColourOrSideAreOtherSymbols) {
    art::ContentScreen screen(21, "Game1", "Join the same pictures.", {art::StandardButton::Return});
    using art::Thing;
    // Call this only for a card already placed; std::get throws if the child holds anything but an
    // instance.
    auto symbolOf = [&](const char* name) {
        return std::get<platform::movie::InstanceItem>(screen.Root().FindChild(name)->content).symbol;
    };
    LinkKit::ThingCard(screen, "btn0", Thing::Fish, art::Colours::sky, 124, Side::Bottom, {200, 200},
                       art::Hint::Link("fish"));
    LinkKit::ThingCard(screen, "btn1", Thing::Fish, art::Colours::sky, 124, Side::Top, {200, 400},
                       art::Hint::Link("fish"));
    LinkKit::ThingCard(screen, "btn2", Thing::Fish, art::Colours::orange, 124, Side::Bottom, {400, 200},
                       art::Hint::Link("orange fish"));
    LinkKit::ThingCard(screen, "btn3", Thing::Fish, art::Colours::sky, 124, Side::Bottom, {400, 400},
                       art::Hint::Link("fish"));
    // btn1 changes only the side and btn2 the colour, while btn3 repeats btn0 at another place, so
    // the place must not lead to a new symbol.
    EXPECT_NE(symbolOf("btn0"), symbolOf("btn1"));
    EXPECT_NE(symbolOf("btn0"), symbolOf("btn2"));
    EXPECT_EQ(symbolOf("btn0"), symbolOf("btn3"));
}

}  // namespace
