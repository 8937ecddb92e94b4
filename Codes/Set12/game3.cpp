/*
 * One Link_Single2 sets up, resets and judges the links.
 */
#include "Codes/Set12/game3.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

// No key is passed, only the count: btn i pairs with btn 5 - i.
void game3::InitGame() { links.Init("btn", points, *this); }

void game3::Restart() { links.InitState(); }

void game3::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set12
