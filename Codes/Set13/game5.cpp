/*
 * Supplies only this screen's settings, with game4 as its neighbour; DrawingGame does the rest.
 */
#include "Codes/Set13/game5.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : DrawingGame({Common::lbGame5, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
                   Common::lbGame4}) {}

}  // namespace Codes::Set13
