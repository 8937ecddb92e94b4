/*
 * Sets up a small colouring screen on the print template.
 */
#include "Codes/Set24/game3.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev", "btnNext"},
            Common::lbGame2, Common::lbGame4}) {}

void game3::InitGame() {
    // Key entries run from btnA0 to btnA2; the named values ask for some colour or for none,
    // instead of one palette index.
    print.Init("btnA", 3, {0xFF0000, 0xFFFF00, 0x0000FF},
               {Print_Color2::anyColour, Print_Color2::uncoloured, Print_Color2::uncoloured}, *this);
}

void game3::Restart() { print.Restart(); }

void game3::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set24
