/*
 * Forwards setup, reset and judging to one counting template, with a wanted count for each area.
 */
#include "Codes/Set19/game4.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

// The areas want 2 + 3 + 4 + 5 = 14 pieces, which leaves 26 - 14 = 12 outside.
void game4::InitGame() { count.InitGame("btn", "area", 26, 4, {2, 3, 4, 5}, *this, false); }

void game4::Restart() { count.Restart(); }

void game4::Check() { ShowCheer(count.Check()); }

}  // namespace Codes::Set19
