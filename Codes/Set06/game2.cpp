/*
 * Forwards set-up, restart and check to a Drag_Fill; the list in InitGame pairs every piece with
 * the slot of its own number.
 */
#include "Codes/Set06/game2.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() { fill.Init("mc", "area", {0, 1, 2, 3, 4}, *this); }

void game2::Restart() { fill.Restart(); }

void game2::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set06
