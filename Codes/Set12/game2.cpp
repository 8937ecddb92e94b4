/*
 * One Link_Multi holds and judges the links.
 */
#include "Codes/Set12/game2.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() {
    // Entry i lists btn i's partners, and links are written from both ends: 4 lists 8, 8 lists 4.
    links.Init("btn", {{5}, {6}, {4}, {4}, {2, 3, 8}, {0, 9}, {1, 7}, {6}, {4}, {5}, {}}, *this);
}

void game2::Restart() { links.InitState(); }

void game2::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set12
