/*
 * Delegates a colouring screen to one Print_Jump; only the verdict returns, for ShowCheer.
 */
#include "Codes/Set09/game6.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame5}) {}

// Key entries are frames: colour n is frame n + 2, so btn0's 3 means colour 1.
void game6::InitGame() { jump.InitGame("btn", 7, 3, {3, 1, 4, 1, 2, 1, 1}, *this, "btnC"); }

void game6::Restart() { jump.Restart(); }

void game6::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set09
