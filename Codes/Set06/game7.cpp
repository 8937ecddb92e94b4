/*
 * Forwards set-up, restart and check to a Drag_FillNum.
 */
#include "Codes/Set06/game7.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : Base({Common::lbGame7, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame6}) {}

void game7::InitGame() {
    // Pieces first, then slots; both lists hold the same ten numbers, so a full solution uses
    // every piece.
    numbers.Init("btn", "area", {2, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 8, 6, 4, 2, 9, 7, 5, 3, 2}, *this);
}

void game7::Restart() { numbers.Restart(); }

void game7::Check() { ShowCheer(numbers.Check()); }

}  // namespace Codes::Set06
