/*
 * One Print_Color colours, resets and judges the three patches.
 */
#include "Codes/Set11/game3.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

// Key entries index the palette list, so reordering the colours changes the answer: 1 is yellow
// for btn0.
void game3::InitGame() { print.Init("btn", 3, {red, yellow, blue}, {1, 0, 2}, *this); }

void game3::Restart() { print.Restart(); }

void game3::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set11
