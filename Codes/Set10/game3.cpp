/*
 * Sets up eight toggles through one Click_SwitchV2, then relays restart and verdict.
 */
#include "Codes/Set10/game3.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set10 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame2}) {}

void game3::InitGame() {
    // Buttons start on frame 2, so btn4 and btn7 are already right until clicked.
    toggles.Init(2, 1, {1, 1, 1, 1, 2, 1, 1, 2}, 8, *this, ClipList::FindOne(*this, "color0", "game3"));
}

void game3::Restart() { toggles.Restart(); }

void game3::Check() { ShowCheer(toggles.Check()); }

}  // namespace Codes::Set10
