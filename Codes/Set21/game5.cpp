/*
 * Runs a linking screen on a partner table and passes the template's verdict to ShowCheer.
 */
#include "Codes/Set21/game5.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

void game5::InitGame() {
    // Entry i is the partner of btn i, so each pair is listed twice: entry 6 is 7 and entry 7 is
    // 6.
    links.Init("btn", {1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14, 17, 16, 19, 18}, *this);
}

void game5::Restart() { links.InitState(); }

void game5::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set21
