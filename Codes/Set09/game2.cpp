/*
 * Sets up a piece-dropping exercise where only some slots count.
 */
#include "Codes/Set09/game2.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame1, Common::lbGame3}) {}

// Each inner list names the pieces a slot accepts; an empty one leaves it unjudged. The 3 is the
// piece count.
void game2::InitGame() { fill.Init("btn", "area", {{0}, {1}, {2}, {}, {}, {}, {}}, *this, 3); }

void game2::Restart() { fill.Restart(); }

void game2::Check() { ShowCheer(fill.Check2()); }

}  // namespace Codes::Set09
