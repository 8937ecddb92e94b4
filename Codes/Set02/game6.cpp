/*
 * Runs a four-button marking screen through marks, from set-up to verdict.
 */
#include "Codes/Set02/game6.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame5,
            Common::lbGame7}) {}

// Here 1 is unmarked and 2 marked, the reverse of game4 and game5, so the single 2 in the key
// stands for btn2.
void game6::InitGame() { marks.Init(1, 2, {1, 1, 2, 1}, 4, *this, ClipList::FindOne(*this, "color0", "game6")); }

void game6::Restart() { marks.Restart(); }

void game6::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set02
