/*
 * Combines two templates on one screen: the radio groups are judged by their own check, the
 * patches by a count made here. Check stops at the first failure and calls ShowCheer once on every
 * path. Restart must reset both templates, since the verdict draws on the state of each.
 */
#include "Codes/Set24/game6.h"

#include <vector>

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using Pinwheel::Games::Print_Color;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame5,
            Common::lbGame7}) {}

void game6::InitGame() {
    // Eight patches for each of three wanted counts gives 24, btn0 to btn23.
    constexpr int patches = patchesPerRun * static_cast<int>(wantedCounts.size());
    // The template's own key (every patch yellow) is never checked: the
    // screen counts coloured patches instead.
    print.Init("btn", patches, {0xFF0000, 0xFFFF00, 0x0000FF}, std::vector<int>(patches, 1), *this);
    // A 2 in the key marks a right card, at indices 1, 5 and 8, one in each group of three.
    radio.Init(9, "btnA", 1, 2, {1, 2, 1, 1, 1, 2, 1, 1, 2}, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}, *this,
               ClipList::FindOne(*this, "color0", "game6"));
}

void game6::Restart() {
    print.Restart();
    radio.Restart();
}

void game6::Check() {
    if (!radio.Check()) {
        ShowCheer(false);
        return;
    }
    // The count must match exactly: a first run with all eight patches coloured fails, as 7 is
    // wanted.
    for (std::size_t run = 0; run < wantedCounts.size(); ++run)
        if (ColouredIn(static_cast<int>(run)) != wantedCounts[run]) {
            ShowCheer(false);
            return;
        }
    ShowCheer(true);
}

// A patch the movie lacks counts as uncoloured.
int game6::ColouredIn(int run) const {
    int coloured = 0;
    for (int i = run * patchesPerRun; i < (run + 1) * patchesPerRun; ++i)
        if (const platform::Clip* patch = ClipList::At(print.Btns(), i))
            if (patch->Extra().GetOr<int>("ans", Print_Color::uncoloured) != Print_Color::uncoloured) ++coloured;
    return coloured;
}

}  // namespace Codes::Set24
