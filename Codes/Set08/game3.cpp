/*
 * Sets up a colouring exercise that judges which pictures are coloured, not with what.
 */
#include "Codes/Set08/game3.h"

namespace Codes::Set08 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Jump;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame2, Common::lbGame4}) {}

void game3::InitGame() {
    constexpr int any = Print_Jump::anyColourFrame;
    // One entry per picture: 1 is the uncoloured frame, and the any entries stand at 2, 5 and 11.
    jump.InitGame("btn", 12, 3, {1, 1, any, 1, 1, any, 1, 1, 1, 1, 1, any}, *this, "btnC");
}

void game3::Restart() { jump.Restart(); }

void game3::Check() { ShowCheer(jump.CheckV2()); }

}  // namespace Codes::Set08
