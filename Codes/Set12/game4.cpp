/*
 * Links six points through one Link_Single, which also receives the clip color0.
 */
#include "Codes/Set12/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

// Entry i is 5 - i, giving the pairs 0 with 5, 1 with 4, 2 with 3.
void game4::InitGame() { links.Init("btn", {5, 4, 3, 2, 1, 0}, *this, ClipList::FindOne(*this, "color0", "game4")); }

void game4::Restart() { links.InitState(); }

void game4::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set12
