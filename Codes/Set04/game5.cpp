/*
 * Sets up the link points in links, clears them on restart and cheers by their verdict.
 */
#include "Codes/Set04/game5.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : game5(Pinwheel::ScreenInfo{Common::lbGame5, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame4, Common::lbGame6}) {}

// Only the count is passed, no key: with 10 points, btn0 pairs with btn9.
void game5::InitGame() { links.Init("btn", points, *this); }

void game5::Restart() { links.InitState(); }

void game5::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set04
