/*
 * Runs a drag game through fill and shows its verdict; derived screens reuse the play by passing
 * their own ScreenInfo.
 */
#include "Codes/Set15/game2.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : game2({Common::lbGame2, TitleSound::Silent,
             {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
             Common::lbGame3}) {}

game2::game2(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

// Equal index and value in the list pair btn1 with area1.
void game2::InitGame() { fill.Init("btn", "area", {0, 1, 2}, *this); }

void game2::Restart() { fill.Restart(); }

void game2::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set15
