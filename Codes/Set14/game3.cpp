/*
 * Has marks switch cards between two frames and compare them with the wanted ones for Check.
 */
#include "Codes/Set14/game3.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

void game3::InitGame() {
    // The list is read by card number: entries 2, 3 and 6 are 2, the marked frame. Its length must
    // match the count 9.
    marks.Init(1, 2, {1, 1, 2, 2, 1, 1, 2, 1, 1}, 9, *this, ClipList::FindOne(*this, "color0", "game3"));
}

void game3::Restart() { marks.Restart(); }

void game3::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set14
