/*
 * Sets up a colouring picture in jump and cheers by its verdict.
 */
#include "Codes/Set02/game7.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : Base({Common::lbGame7, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame6}) {}

void game7::InitGame() {
    // Key entries are frames, colour + 2, in patch order: nine 2s, seven 4s and eight 3s make the
    // 24 patches.
    jump.InitGame("btn", 24, 3,
                  {2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3}, *this, "btnC");
}

void game7::Restart() { jump.Restart(); }

void game7::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set02
