/*
 * Gives game 2's screen another ScreenInfo; its rows and its check are inherited, so a change to
 * them in game2 also changes this screen.
 */
#include "Codes/Set22/game8.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game8::game8()
    : game2(Pinwheel::ScreenInfo{Common::lbGame8, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame7, Common::lbGame9}) {}

}  // namespace Codes::Set22
