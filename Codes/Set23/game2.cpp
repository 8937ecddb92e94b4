/*
 * Sets up four toggle cards through a shared template and cheers on the template's verdict.
 */
#include "Codes/Set23/game2.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() {
    // The list is the wanted state of btn0 to btn3, where 1 is unmarked and 2 marked.
    toggles.Init(1, 2, {1, 1, 2, 2}, 4, *this, Pinwheel::Games::ClipList::FindOne(*this, "color0", "game2"));
}

void game2::Restart() { toggles.Restart(); }

void game2::Check() { ShowCheer(toggles.Check()); }

}  // namespace Codes::Set23
