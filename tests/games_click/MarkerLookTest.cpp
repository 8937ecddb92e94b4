// The marker (`color0`) that gated click and linking templates wait for
// shows what it does: a tap that the shut gate ignores makes it wiggle once,
// and once picked up it glows until Restart. Neither touches what the
// templates read: the marker's place, the buttons, the permission.
#include <algorithm>
#include <functional>
#include <memory>

#include "ClickFixture.h"
#include "Pinwheel/Games/Click_GuoHeV2.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Click_SwitchV2.h"
#include "Pinwheel/Games/Click_Switch_CountV2.h"
#include "Pinwheel/Games/MarkerLook.h"
#include "Pinwheel/Games/Link_Single4.h"

namespace {

using Pinwheel::Games::MarkerLook;
using clickfixture::Picture;

class MarkerLookTest : public clickfixture::Screen {
protected:
    // The marker sits alone on the stage's blank background.
    platform::Clip& Marker() { return Button("color0", 600, 400, 1, 40, 40, 0x2255CC); }
    // Ticks until the wiggle has played out, noting every turn shown.
    std::vector<double> TurnsShown(const platform::Clip& marker) {
        std::vector<double> turns;
        for (std::size_t i = 0; i < MarkerLook::wiggleTurns.size() + 2; ++i) {
            stage->Tick();
            turns.push_back(marker.Rotation());
        }
        return turns;
    }
};

// Each gated template: wires itself to the screen and the marker, and gives
// the button whose tap it ignores, its Restart and what it shows.
struct Gated {
    const char* name;
    std::function<void(clickfixture::Screen&, platform::Clip& screen, platform::Clip& marker,
                       std::shared_ptr<void>& keep, std::function<void()>& restart)>
        wire;
};

TEST_F(MarkerLookTest, AnIgnoredTapWigglesTheMarkerOnceAndPickingItUpMakesItGlowUntilRestart) {
    const Gated cases[] = {
        {"Click_SwitchV2",
         [](clickfixture::Screen&, platform::Clip& screen, platform::Clip& marker, std::shared_ptr<void>& keep,
            std::function<void()>& restart) {
             auto t = std::make_shared<Pinwheel::Games::Click_SwitchV2>();
             t->Init(1, 2, {2}, 1, screen, &marker);
             restart = [t] { t->Restart(); };
             keep = t;
         }},
        {"Click_RadioBtnV2",
         [](clickfixture::Screen&, platform::Clip& screen, platform::Clip& marker, std::shared_ptr<void>& keep,
            std::function<void()>& restart) {
             auto t = std::make_shared<Pinwheel::Games::Click_RadioBtnV2>();
             t->Init(1, "btn", 1, 2, {2}, {{0}}, screen, &marker);
             restart = [t] { t->Restart(); };
             keep = t;
         }},
        {"Link_Single4",
         [](clickfixture::Screen&, platform::Clip& screen, platform::Clip& marker, std::shared_ptr<void>& keep,
            std::function<void()>& restart) {
             auto t = std::make_shared<Pinwheel::Games::Link_Single4>();
             t->Init("btn", {-1}, screen, &marker);
             restart = [t] { t->InitState(); };
             keep = t;
         }},
        {"Click_GuoHeV2",
         [](clickfixture::Screen&, platform::Clip& screen, platform::Clip& marker, std::shared_ptr<void>& keep,
            std::function<void()>& restart) {
             clickfixture::AddButton(screen, "mcCat", 300, 600, 1);
             clickfixture::AddButton(screen, "line0", 200, 600, 1);
             auto t = std::make_shared<Pinwheel::Games::Click_GuoHeV2>();
             t->Init("btn", "line", "mcCat", 1, 1, 0, 0, screen, &marker);
             restart = [t] { t->Restart(); };
             keep = t;
         }},
    };
    for (const Gated& c : cases) {
        SCOPED_TRACE(c.name);
        screen->RemoveAllChildren();
        platform::Clip& btn = Button("btn0", 10, 10);
        platform::Clip& marker = Marker();
        std::shared_ptr<void> keep;
        std::function<void()> restart;
        c.wire(*this, *screen, marker, keep, restart);
        const platform::Point beside{marker.X() - 6, marker.Y() + 20};  // just outside the marker
        const std::uint32_t background = Picture(*stage).At(beside);

        // Before: a tap on the button wiggles the marker once and changes nothing.
        const int frameBefore = btn.CurrentFrame();
        const platform::Transform rest = marker.GetTransform();
        Click(btn);
        const std::vector<double> turns = TurnsShown(marker);
        EXPECT_NE(std::find(turns.begin(), turns.end(), MarkerLook::wiggleTurns.front()), turns.end());
        EXPECT_TRUE(marker.GetTransform() == rest) << "the wiggle ends exactly at rest";
        EXPECT_EQ(btn.CurrentFrame(), frameBefore);
        EXPECT_TRUE(TurnsShown(marker) == std::vector<double>(turns.size(), 0)) << "once per tap";

        // Picked up: it glows, around its own picture.
        Click(marker);
        EXPECT_EQ(marker.Filters(), std::vector<platform::GlowFilter>{MarkerLook::pickedUpGlow});
        EXPECT_NE(Picture(*stage).At(beside), background) << "the glow shows beside the marker";
        Click(btn);
        EXPECT_EQ(TurnsShown(marker), std::vector<double>(turns.size(), 0)) << "an open gate never wiggles";

        // Restart puts the glow out and keeps the permission.
        restart();
        EXPECT_TRUE(marker.Filters().empty());
        EXPECT_EQ(Picture(*stage).At(beside), background);
        EXPECT_TRUE(TurnsShown(marker) == std::vector<double>(turns.size(), 0));
    }
}

// Two templates waiting for one marker: each ignored tap wiggles it, and
// one Restart after a pickup leaves the marker as it first was.
TEST_F(MarkerLookTest, TwoTemplatesShareOneMarker) {
    auto btns = Row("btn", 2, 10);
    platform::Clip& marker = Marker();
    Pinwheel::Games::Click_Switch_CountV2 left, right;
    left.Init("btn", 1, 2, 0, 1, 1, *screen, &marker);
    right.Init("btn", 1, 2, 1, 1, 1, *screen, &marker);
    Click(*btns[1]);
    stage->Tick();
    EXPECT_EQ(marker.Rotation(), MarkerLook::wiggleTurns.front());
    Click(marker);
    EXPECT_EQ(marker.Filters().size(), 1u) << "one glow, not one per template";
    left.Restart();
    right.Restart();
    EXPECT_TRUE(marker.Filters().empty());
    Click(*btns[1]);
    EXPECT_EQ(btns[1]->CurrentFrame(), 2) << "the permission survives Restart";
}

}  // namespace
