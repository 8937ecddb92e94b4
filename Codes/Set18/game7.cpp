/*
 * Forwards setup, reset and judging to one link template.
 */
#include "Codes/Set18/game7.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : Base({Common::lbGame7,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame6}) {}

// No key is passed: button i pairs with points - 1 - i, so btn2 goes with 6 - 1 - 2 = btn3.
void game7::InitGame() { links.Init("btn", points, *this); }

void game7::Restart() { links.InitState(); }

void game7::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set18
