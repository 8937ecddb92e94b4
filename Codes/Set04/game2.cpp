/*
 * Sets up a sorting-by-count task in count and cheers by its verdict.
 */
#include "Codes/Set04/game2.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

// The wanted counts add up to the pieces, 1 + 3 + 2 + 5 = 11, so change them together.
void game2::InitGame() { count.InitGame("mc", "area", 11, 4, {1, 3, 2, 5}, *this); }

void game2::Restart() { count.Restart(); }

void game2::Check() { ShowCheer(count.Check()); }

}  // namespace Codes::Set04
