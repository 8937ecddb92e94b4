/*
 * Forwards set-up, restart and check to a Drag_Fill; the identity list in InitGame gives piece 2,
 * for example, slot 2.
 */
#include "Codes/Set06/game5.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

void game5::InitGame() { fill.Init("btn", "area", {0, 1, 2, 3}, *this); }

void game5::Restart() { fill.Restart(); }

void game5::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set06
