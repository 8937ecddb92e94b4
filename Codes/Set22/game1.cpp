/*
 * Runs a colouring screen on one template, which also judges the result.
 */
#include "Codes/Set22/game1.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

// The last list holds positions in the colour list, not colours: btn0 wants entry 1, yellow, and
// btn1 entry 0, red.
void game1::InitGame() { print.Init("btn", 2, {red, yellow}, {1, 0}, *this); }

void game1::Restart() { print.Restart(); }

void game1::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set22
