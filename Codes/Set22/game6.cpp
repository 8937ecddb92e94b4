/*
 * Reuses game 5's screen with another place in the chain and another key, which wants btn1 on
 * frame 2 and the other two on frame 1.
 */
#include "Codes/Set22/game6.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : game5(Pinwheel::ScreenInfo{Common::lbGame6, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame5, Common::lbGame7},
            {1, 2, 1}) {}

}  // namespace Codes::Set22
