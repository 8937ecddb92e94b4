/*
 * Runs a linking screen in which the number of points alone fixes the pairs: with 10 points, btn0
 * belongs to btn9 and btn4 to btn5.
 */
#include "Codes/Set22/game10.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game10::game10()
    : Base({Common::lbGame10, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame9}) {}

void game10::InitGame() { links.Init("btn", points, *this); }

void game10::Restart() { links.InitState(); }

void game10::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set22
