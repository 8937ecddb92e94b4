/*
 * Starts the chain of building games: the previous label is empty and the next is game 2.
 */
#include "Codes/Set17/game1.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : FreeBuilding({Common::lbGame1,
                    TitleSound::Play,
                    {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"},
                    "",
                    Common::lbGame2}) {}

}  // namespace Codes::Set17
