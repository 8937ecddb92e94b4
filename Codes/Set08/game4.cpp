/*
 * Sets up a one-per-row marking exercise and cheers when its check passes.
 */
#include "Codes/Set08/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set08 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

void game4::InitGame() {
    // The key and the groups share card numbers: group {6, 7, 8} has its single 2 at entry 8, so
    // btn8 is right in that row.
    radio.Init(12, "btn", 1, 2, {1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1}, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}},
               *this, Pinwheel::Games::ClipList::FindOne(*this, "color0", "game4"));
}

void game4::Restart() { radio.Restart(); }

void game4::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set08
