/*
 * Sets up a numeral-placing task in numbers and cheers by its verdict.
 */
#include "Codes/Set03/game4.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() {
    // btn i carries i + 2, so area0, wanting 9, takes btn7. Both lists hold 2 to 10 once each.
    numbers.Init("btn", "area", {2, 3, 4, 5, 6, 7, 8, 9, 10}, {9, 4, 10, 8, 3, 2, 7, 5, 6}, *this);
}

void game4::Restart() { numbers.Restart(); }

void game4::Check() { ShowCheer(numbers.Check()); }

}  // namespace Codes::Set03
