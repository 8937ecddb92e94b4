/*
 * Forwards setup, reset and judging to one colouring template.
 */
#include "Codes/Set19/game5.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

// The key holds positions in the colour list, one per patch, so reordering the colours also
// changes the right answer.
void game5::InitGame() { print.Init("btn", 3, {red, yellow, blue}, {0, 1, 2}, *this); }

void game5::Restart() { print.Restart(); }

void game5::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set19
