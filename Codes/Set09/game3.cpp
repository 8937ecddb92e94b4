/*
 * Sets up a number-filling exercise from two lists.
 */
#include "Codes/Set09/game3.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame2, Common::lbGame4}) {}

// The first list is what the pieces show, the second what the slots want: area0 wants 6, so btn5
// belongs there.
void game3::InitGame() { num.Init("btn", "area", {1, 2, 3, 4, 5, 6}, {6, 2, 4, 5, 1, 3}, *this); }

void game3::Restart() { num.Restart(); }

void game3::Check() { ShowCheer(num.Check()); }

}  // namespace Codes::Set09
