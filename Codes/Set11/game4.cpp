/*
 * Leaves six toggle cards to one Click_SwitchV2 and cheers on its verdict.
 */
#include "Codes/Set11/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

// Cards start on frame 1, so those with key 1 are right untouched, or after an even number of
// flips.
void game4::InitGame() {
    toggles.Init(1, 2, {1, 2, 2, 1, 1, 2}, 6, *this, ClipList::FindOne(*this, "color0", "game4"), "btn");
}

void game4::Restart() { toggles.Restart(); }

void game4::Check() { ShowCheer(toggles.Check()); }

}  // namespace Codes::Set11
