/*
 * Runs a linking screen whose answer is a partner table, judged by the template when Check asks.
 */
#include "Codes/Set21/game2.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

// Entry i is the partner of btn i, so the one judged link is stated from both ends: entry 0 is 4
// and entry 4 is 0. The -1 entries are the points that are not judged.
void game2::InitGame() { links.Init("btn", {4, -1, -1, -1, 0}, *this); }

void game2::Restart() { links.InitState(); }

void game2::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set21
