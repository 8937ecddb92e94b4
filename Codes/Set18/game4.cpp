/*
 * Leaves the marking and judging to one radio template: InitGame hands it the screen, the groups
 * and the crayon, and Check passes its verdict to ShowCheer.
 */
#include "Codes/Set18/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() {
    // The key is read by button number: entries 1 and 3 hold 2, so each group of two has exactly
    // one right mark.
    radio.Init(4, "btn", 1, 2, {1, 2, 1, 2}, {{0, 1}, {2, 3}}, *this, ClipList::FindOne(*this, "color0", "game4"));
}

void game4::Restart() { radio.Restart(); }

void game4::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set18
