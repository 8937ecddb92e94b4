/*
 * Sets up a numeral-placing task in numbers and cheers by its verdict.
 */
#include "Codes/Set04/game6.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : game6(Pinwheel::ScreenInfo{Common::lbGame6, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame5}) {}

// The second list is in slot order: area0 wants 2, which btn1 carries, and area1 wants 1 from
// btn0.
void game6::InitGame() { numbers.Init("btn", "area", {1, 2, 3, 4, 5}, {2, 1, 4, 5, 3}, *this); }

void game6::Restart() { numbers.Restart(); }

void game6::Check() { ShowCheer(numbers.Check()); }

}  // namespace Codes::Set04
