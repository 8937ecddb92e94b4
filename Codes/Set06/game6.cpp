/*
 * Forwards to a Click_GuoHeV2 path that is given a crayon clip.
 */
#include "Codes/Set06/game6.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame5,
            Common::lbGame7}) {}

void game6::InitGame() {
    // The counts are equal, ten and ten, so the last stone has a segment as well.
    path.Init("btn", "line", "mc1", 10, 10, 1, 1, *this, ClipList::FindOne(*this, "color0", "game6"));
}

void game6::Restart() { path.Restart(); }

void game6::Check() { ShowCheer(path.Check()); }

}  // namespace Codes::Set06
