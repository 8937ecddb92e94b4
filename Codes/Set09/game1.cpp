/*
 * Runs a linking exercise and a piece-dropping exercise together, restarting both at once.
 */
#include "Codes/Set09/game1.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    links.Init("btn", 14, *this);
    // One entry per slot, naming the piece it wants: areaA0 takes btnA0.
    fill.Init("btnA", "areaA", {0, 1}, *this);
}

void game1::Restart() {
    links.InitState();
    fill.Restart();
}

// Both must hold, the links first.
void game1::Check() { ShowCheer(links.Check() && fill.Check()); }

}  // namespace Codes::Set09
