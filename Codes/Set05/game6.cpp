/*
 * Forwards set-up, restart and check to a Click_GuoHe path.
 */
#include "Codes/Set05/game6.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

game6::game6()
    : game6(ScreenInfo{Common::lbGame6, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame5}) {}

game6::game6(ScreenInfo info) : Base(std::move(info)) {}

// Eleven stones and ten segments, both numbered from 1: the last stone has no segment.
void game6::InitGame() { path.Init("btn", "line", "mcCat", 11, 10, 1, 1, *this); }

void game6::Restart() { path.Restart(); }

void game6::Check() { ShowCheer(path.Check()); }

}  // namespace Codes::Set05
