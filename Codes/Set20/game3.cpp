/*
 * Forwards setup, reset and judging to one template that colours by frame.
 */
#include "Codes/Set20/game3.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

// The key holds frames, not palette numbers: btn3 wants 3 + 2 = 5, the frame of color3.
void game3::InitGame() { jump.InitGame("btn", 5, 5, {2, 3, 4, 5, 6}, *this, "color"); }

void game3::Restart() { jump.Restart(); }

void game3::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set20
