/*
 * Sets up a number-filling exercise with four pieces and four slots.
 */
#include "Codes/Set09/game5.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame4, Common::lbGame6}) {}

// The pieces skip 4, so btn3 shows 5 and belongs on area3.
void game5::InitGame() { num.Init("btn", "area", {1, 2, 3, 5}, {3, 2, 1, 5}, *this); }

void game5::Restart() { num.Restart(); }

void game5::Check() { ShowCheer(num.Check()); }

}  // namespace Codes::Set09
