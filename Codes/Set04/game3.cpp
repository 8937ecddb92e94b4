/*
 * Places a drawing board among the screen's children and restarts it on request.
 */
#include "Codes/Set04/game3.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

// Delegates to the protected constructor, through which game4 passes its own label and neighbours.
game3::game3()
    : game3(Pinwheel::ScreenInfo{Common::lbGame3, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnPrev", "btnNext"}, Common::lbGame2,
                                 Common::lbGame4}) {}

void game3::InitGame() { board.InitDrawWithTools(*this, boardIndex); }

void game3::Restart() { board.Restart(); }

}  // namespace Codes::Set04
