/*
 * Runs a number-filling exercise and a pick-one-of-two exercise side by side; the cheer needs both
 * to be right.
 */
#include "Codes/Set07/game3.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame2, Common::lbGame4}) {}

void game3::InitGame() {
    // No wanted number repeats, so one piece of each is enough: area0 wants 4, which btn3 shows.
    fill.Init("btn", "area", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 5, 2, 3}, *this);
    radio.Init(4, "btnA", 1, 2, {1, 2, 2, 1}, {{0, 1}, {2, 3}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game3"));
}

void game3::Restart() {
    fill.Restart();
    radio.Restart();
}

void game3::Check() { ShowCheer(fill.Check() && radio.Check()); }

}  // namespace Codes::Set07
