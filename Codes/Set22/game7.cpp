/*
 * Runs a colouring screen on one template, in which colours are frames of the patches.
 */
#include "Codes/Set22/game7.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : Base({Common::lbGame7, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame6,
            Common::lbGame8}) {}

// The list gives the wanted frames, which are the colour number plus 2: colour 0 is frame 2 and
// colour 1 is frame 3.
void game7::InitGame() { jump.InitGame("btn", 2, 2, {2, 3}, *this, "btnC"); }

void game7::Restart() { jump.Restart(); }

void game7::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set22
