/*
 * Hands game5 a different label and different neighbours; how the screen plays, restarts and
 * checks is inherited from there.
 */
#include "Codes/Set04/game7.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : game5(Pinwheel::ScreenInfo{Common::lbGame7, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame6, Common::lbGame8}) {}

}  // namespace Codes::Set04
