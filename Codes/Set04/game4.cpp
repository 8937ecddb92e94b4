/*
 * Gives the drawing screen inherited from game3 another label and other neighbours; set-up and
 * restart are inherited unchanged.
 */
#include "Codes/Set04/game4.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : game3(Pinwheel::ScreenInfo{Common::lbGame4, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnPrev", "btnNext"}, Common::lbGame3,
                                 Common::lbGame5}) {}

}  // namespace Codes::Set04
