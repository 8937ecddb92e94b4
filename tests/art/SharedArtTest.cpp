// The shared look: the standard buttons carry their names, places and frames
// the same way on every screen that places them.
#include <gtest/gtest.h>

#include <set>

#include "art/SharedArt.h"

namespace {

using art::StandardButton;
using platform::movie::Action;

// Checks that a standard button is the same thing wherever it is placed, and how the button
// symbols are built. The first test fills two clips of one movie and compares the shared buttons,
// then looks at the names and places of all six. The second finishes the Intro symbol and reads
// its frames, stops and layers.
TEST(SharedArtTest, StandardButtonsKeepTheirNamePlaceAndPictureOnEveryScreen) {
    const StandardButton all[] = {StandardButton::Intro, StandardButton::Return, StandardButton::Restart,
                                  StandardButton::Check, StandardButton::Prev,   StandardButton::Next};
    art::MovieDraft movie;
    art::ClipDraft& first = movie.Symbol("screenA");
    art::ClipDraft& second = movie.Symbol("screenB");
    art::SharedArt::PlaceButtons(movie, first, {StandardButton::Intro, StandardButton::Return, StandardButton::Check});
    // The order is turned round and Return is left out, so a button's place cannot depend on its
    // neighbours or its turn in the list.
    art::SharedArt::PlaceButtons(movie, second, {StandardButton::Check, StandardButton::Intro});
    EXPECT_TRUE(movie.Problems().empty());
    for (StandardButton button : {StandardButton::Intro, StandardButton::Check}) {
        std::string name = art::SharedArt::InstanceName(button);
        const auto* a = first.FindChild(name);
        const auto* b = second.FindChild(name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->content, b->content) << name;  // one symbol for both
        EXPECT_EQ(a->keys, b->keys) << name;        // in one place
    }
    std::set<std::string> names;
    std::set<std::pair<double, double>> places;
    for (StandardButton button : all) {
        names.insert(art::SharedArt::InstanceName(button));
        auto at = art::SharedArt::PlaceOf(button);
        places.insert({at.x, at.y});
        // Above contentTop or below contentBottom, a button leaves the band between them to the
        // lesson's own content.
        EXPECT_TRUE(at.y < art::SharedArt::contentTop || at.y > art::SharedArt::contentBottom)
            << art::SharedArt::InstanceName(button) << " sits in the content band";
    }
    // A set drops duplicates, so six entries mean that no two buttons share a name or a place.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(places.size(), 6u);
}

TEST(SharedArtTest, IntroButtonRestsOnFrameOneAndHasAPlayingFrameTwo) {
    art::MovieDraft movie;
    auto intro = art::SharedArt::ButtonSymbol(movie, StandardButton::Intro).Finish();
    EXPECT_EQ(intro.frames, 2);
    std::set<int> stops;
    for (const Action& action : intro.actions)
        if (action.kind == Action::Kind::Stop) stops.insert(action.frame);
    // Both frames need their stop: without the first the button would run on into its playing look
    // by itself, and without the second it would not stay there.
    EXPECT_EQ(stops, (std::set<int>{1, 2}));
    // Frame 2 draws something frame 1 does not (the halo and the waves).
    int onlyOnTwo = 0;
    // The comparison adds 1 for each child that first appears on frame 2, over all layers.
    for (const auto& layer : intro.layers)
        for (const auto& child : layer.children) onlyOnTwo += child.firstFrame == 2;
    EXPECT_GT(onlyOnTwo, 0);
    for (StandardButton other : {StandardButton::Return, StandardButton::Check})
        EXPECT_EQ(art::SharedArt::ButtonSymbol(movie, other).FrameCount(), 1);
}

}  // namespace
