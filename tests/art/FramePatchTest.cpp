// Patches coloured by frames: one frame more than the palette, each stopped,
// the dot of the wanted colour on the white frame only, and the hint that
// says what the dot says.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "art/FramePatch.h"
#include "KitScreen.h"

namespace {

using art::FramePatch;
using platform::movie::Action;
using platform::movie::Child;
using platform::movie::InstanceItem;

using kittest::Shown;

// The children of a patch that exist on frame 1 only and are drawn, not
// pictures: the dot.
int DotsOnTheWhiteFrame(const art::ClipDraft& patch) {
    int dots = 0;
    // A child whose lastFrame is 0 runs to the end of its clip, so it does not count as a dot even
    // if it starts on frame 1.
    for (const auto& layer : patch.Peek().layers)
        for (const Child& child : layer.children)
            if (!std::holds_alternative<InstanceItem>(child.content) && child.firstFrame == 1 && child.lastFrame == 1)
                ++dots;
    return dots;
}

TEST(FramePatchTest, EveryFrameStopsAndOnlyAWantingPatchCarriesADot) {
    // Three colours give four frames: the white one and one for each colour.
    const std::vector<std::uint32_t> colours = {0xFF0000, 0xFFFF00, 0x0066FF};
    art::ContentScreen screen(9, "Game6", "Colour the balloons like their dots.", {art::StandardButton::Return});
    FramePatch::Wanting(screen, "btn0", art::Thing::Balloon, 140, colours, {300, 300}, colours[2]);
    FramePatch::Plain(screen, "btn1", art::Thing::Balloon, 140, colours, {500, 300}, art::Hint::Uncoloured());
    // A null hint must leave the data without a "hint" key, which the last check of this test
    // confirms.
    FramePatch::Plain(screen, "Mc0", art::Thing::Ball, 110, colours, {700, 300}, nullptr);

    for (const char* name : {"btn0", "btn1", "Mc0"}) {
        const art::ClipDraft& patch = Shown(screen, name);
        EXPECT_EQ(patch.FrameCount(), static_cast<int>(colours.size()) + 1) << name;
        // The set counts frames and not actions, so two stops on one frame cannot make up for a
        // frame that has none.
        std::set<int> stops;
        for (const Action& action : patch.Peek().actions)
            if (action.kind == Action::Kind::Stop) stops.insert(action.frame);
        EXPECT_EQ(stops.size(), colours.size() + 1) << name << ": a frame that plays on shows another colour";
    }
    EXPECT_EQ(DotsOnTheWhiteFrame(Shown(screen, "btn0")), 1);
    EXPECT_EQ(DotsOnTheWhiteFrame(Shown(screen, "btn1")), 0);
    // The hint is built from the same colour that was passed as wanted, which ties the spoken help
    // to the dot on the patch.
    EXPECT_EQ(screen.Root().FindChild("btn0")->data["hint"], art::Hint::Patch(colours[2]));
    EXPECT_EQ(screen.Root().FindChild("btn1")->data["hint"], art::Hint::Uncoloured());
    EXPECT_FALSE(screen.Root().FindChild("Mc0")->data.contains("hint"));
}

// The dot is part of the symbol, so the wanted colour has to be part of what tells symbols apart.
// Without it btn1 would reuse the symbol of btn0 and show its red dot instead of a green one. btn0
// and btn2 want the same red and share one symbol.
TEST(FramePatchTest, PatchesWantingAnotherColourAreOtherSymbols) {
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00};
    art::ContentScreen screen(2, "Game3", "Colour each fish like its dot.", {art::StandardButton::Return});
    FramePatch::Wanting(screen, "btn0", art::Thing::Fish, 120, colours, {300, 300}, colours[0]);
    FramePatch::Wanting(screen, "btn1", art::Thing::Fish, 120, colours, {500, 300}, colours[1]);
    FramePatch::Wanting(screen, "btn2", art::Thing::Fish, 120, colours, {700, 300}, colours[0]);
    EXPECT_NE(&Shown(screen, "btn0"), &Shown(screen, "btn1"));
    EXPECT_EQ(&Shown(screen, "btn0"), &Shown(screen, "btn2"));
}

}  // namespace
