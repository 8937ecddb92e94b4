/*
 * Ends the chain of building games by passing FreeBuilding no next label.
 */
#include "Codes/Set17/game4.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : FreeBuilding(
          {Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}, Common::lbGame3}) {}

}  // namespace Codes::Set17
