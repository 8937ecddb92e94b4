/*
 * Runs a linking screen on a partner table of ten entries, with no Next button because the chain
 * ends here.
 */
#include "Codes/Set21/game6.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame5}) {}

// A pair changed at one end must be changed at the other too: entry 8 is 9 and entry 9 is 8.
void game6::InitGame() { links.Init("btn", {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, *this); }

void game6::Restart() { links.InitState(); }

void game6::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set21
