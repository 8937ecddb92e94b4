/*
 * Places a FreeBuilding screen between games 1 and 3, so it passes both a previous and a next
 * label.
 */
#include "Codes/Set17/game2.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : FreeBuilding({Common::lbGame2,
                    TitleSound::Silent,
                    {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                    Common::lbGame1,
                    Common::lbGame3}) {}

}  // namespace Codes::Set17
