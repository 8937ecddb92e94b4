/*
 * Sets up a number-dropping template whose slots are out of counting order.
 */
#include "Codes/Set24/game2.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

// The first list numbers the pieces, the second the slots: btn0 carries 5 and belongs on area1.
void game2::InitGame() { num.Init("btn", "area", {5, 6, 7, 8}, {7, 5, 6, 8}, *this); }

void game2::Restart() { num.Restart(); }

void game2::Check() { ShowCheer(num.Check()); }

}  // namespace Codes::Set24
