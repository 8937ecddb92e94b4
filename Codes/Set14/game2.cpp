/*
 * Leaves moving and turning the shapes to free; this class only sets it up and restarts it.
 */
#include "Codes/Set14/game2.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

// The count 14 covers btn0 to btn13.
void game2::InitGame() { free.InitGame(14, "btn", *this, {}, rotateStep, true); }

void game2::Restart() { free.Restart(); }

}  // namespace Codes::Set14
