/*
 * Joins corners with sides by pairs of taps. A tap goes through the gate to OnCorner, which either
 * changes the choice or makes a line visible. The lines' visibility is the only record of
 * progress, and Check reads it back.
 */
#include "Codes/Set13/game1.h"

#include <cstdlib>

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

namespace {
constexpr int normalFrame = 1, chosenFrame = 2;
}

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

std::optional<int> game1::SideBetween(int a, int b) {
    if (a < 0 || b < 0 || a >= corners || b >= corners) return std::nullopt;
    if (std::abs(a - b) == 1) return a < b ? a : b;  // line k joins corners k and k + 1
    if ((a == 0 && b == corners - 1) || (b == 0 && a == corners - 1)) return corners - 1;
    return std::nullopt;
}

void game1::InitGame() {
    btns = ClipList::Find(*this, "btn", 0, corners, "game1");
    lines = ClipList::Find(*this, "line", 0, corners, "game1");
    gate.OpenOnClick(ClipList::FindOne(*this, "color0", "game1"), "game1");
    // The handlers test this reference before they use the screen.
    platform::Ref<game1> self(this);
    for (int k = 0; k < corners; ++k) {
        platform::Clip* corner = ClipList::At(btns, k);
        if (!corner) continue;
        corner->Extra().Set("index", k);
        corner->AddListener(platform::EventType::Click, [self, k](platform::Event&) {
            if (self) self->OnCorner(k);
        });
    }
    // Comes after both lists are filled, because Restart hides the lines and resets the corners
    // through them.
    Restart();
}

void game1::OnCorner(int k) {
    if (!gate.IsOpen()) return;
    if (!chosen) {
        Choose(k);
    } else if (*chosen == k) {
        Choose(std::nullopt);
    } else if (std::optional<int> side = SideBetween(*chosen, k)) {
        // Showing a side that is already visible changes nothing, so joining the same pair twice
        // is harmless.
        if (platform::Clip* line = ClipList::At(lines, *side)) line->SetVisible(true);
        Choose(std::nullopt);
    }
    // The corner opposite the chosen one: the choice stays.
}

// The old corner must go back to its normal frame before chosen is overwritten, or it would stay
// highlighted.
void game1::Choose(std::optional<int> corner) {
    if (chosen) ClipList::ShowFrame(ClipList::At(btns, *chosen), normalFrame);
    chosen = corner;
    if (chosen) ClipList::ShowFrame(ClipList::At(btns, *chosen), chosenFrame);
}

void game1::Restart() {
    // Cleared directly, as the loop below resets the corners anyway. The gate is left as it is.
    chosen.reset();
    for (const auto& line : lines)
        if (line) line->SetVisible(false);
    for (const auto& corner : btns) ClipList::ShowFrame(corner.Get(), normalFrame);
}

void game1::Check() {
    bool square = true;
    // A null line counts as a side not drawn.
    for (const auto& line : lines) square = square && line && line->Visible();
    ShowCheer(square);
}

}  // namespace Codes::Set13
