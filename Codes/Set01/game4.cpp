/*
 * Leaves colouring, restarting and judging to print, and passes its verdict on to ShowCheer.
 */
#include "Codes/Set01/game4.h"

namespace Codes::Set01 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

void game4::InitGame() {
    constexpr int leave = Print_Color2::uncoloured;
    // The key holds palette positions: patches 0, 2, 4 and 6 yellow, 5 blue, 1 and 3 left
    // uncoloured.
    print.Init("btn", 7, {blue, yellow}, {1, leave, 1, leave, 1, 0, 1}, *this);
}

void game4::Restart() { print.Restart(); }

void game4::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set01
