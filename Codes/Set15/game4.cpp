/*
 * Supplies its own labels and buttons to game2's protected constructor and inherits all the play.
 */
#include "Codes/Set15/game4.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : game2({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
             Common::lbGame3}) {}

}  // namespace Codes::Set15
