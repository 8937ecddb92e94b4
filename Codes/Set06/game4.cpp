/*
 * Passes game3 its own label, neighbours and a first picture number of 0, which the inherited
 * InitGame then uses.
 */
#include "Codes/Set06/game4.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

game4::game4()
    : game3(ScreenInfo{Common::lbGame4, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
                       Common::lbGame5},
            0) {}

}  // namespace Codes::Set06
