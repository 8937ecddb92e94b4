/*
 * Supplies only the label, sound, buttons and neighbouring screens; drawing and restarting come
 * from DrawingGame.
 */
#include "Codes/Set13/game3.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : DrawingGame({Common::lbGame3, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev", "btnNext"},
                   Common::lbGame2, Common::lbGame4}) {}

}  // namespace Codes::Set13
