/*
 * Gives game 1's screen another ScreenInfo; setup, restart and check are inherited, so a change to
 * them in game1 also changes this screen.
 */
#include "Codes/Set21/game3.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : game1(Pinwheel::ScreenInfo{Common::lbGame3, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame2, Common::lbGame4}) {}

}  // namespace Codes::Set21
