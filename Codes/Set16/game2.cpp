/*
 * Inherits its play from game1 and passes up only its sound, buttons and neighbours in the chain.
 */
#include "Codes/Set16/game2.h"

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : game1({Common::lbGame2, TitleSound::Silent,
             {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
             Common::lbGame3}) {}

}  // namespace Codes::Set16
