/*
 * Places a FreeBuilding screen between games 2 and 4, with a silent title and buttons for both
 * directions.
 */
#include "Codes/Set17/game3.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : FreeBuilding({Common::lbGame3,
                    TitleSound::Silent,
                    {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                    Common::lbGame2,
                    Common::lbGame4}) {}

}  // namespace Codes::Set17
