/*
 * Runs a linking screen in which the number of points alone fixes the pairs: with 8 points, btn0
 * belongs to btn7 and btn3 to btn4.
 */
#include "Codes/Set21/game4.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() { links.Init("btn", points, *this); }

void game4::Restart() { links.InitState(); }

void game4::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set21
