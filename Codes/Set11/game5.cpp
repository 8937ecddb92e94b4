/*
 * One Drag_FillNum handles the dragging and the judging.
 */
#include "Codes/Set11/game5.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame4}) {}

// Pieces' numbers come first, slots' wanted numbers second: the first slot wants 4, shown by btn3.
void game5::InitGame() { num.Init("btn", "area", {1, 2, 3, 4}, {4, 2, 3, 1}, *this, false); }

void game5::Restart() { num.Restart(); }

void game5::Check() { ShowCheer(num.Check()); }

}  // namespace Codes::Set11
