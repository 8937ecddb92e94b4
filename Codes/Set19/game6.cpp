/*
 * Forwards setup, reset and judging to one link template.
 */
#include "Codes/Set19/game6.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame5}) {}

// The count alone fixes the pairs: button i joins 9 - i, so btn3 goes with btn6.
void game6::InitGame() { links.Init("btn", 10, *this); }

void game6::Restart() { links.InitState(); }

void game6::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set19
