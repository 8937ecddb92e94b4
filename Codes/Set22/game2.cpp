/*
 * Splits one run of buttons between two counting templates that share a single crayon clip. Setup
 * and restart go to both rows, while Check asks the second row only when the first has passed, and
 * cheers for success only if both do.
 */
#include "Codes/Set22/game2.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : game2(Pinwheel::ScreenInfo{Common::lbGame2, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame1, Common::lbGame3}) {}

void game2::InitGame() {
    platform::Clip* color = Pinwheel::Games::ClipList::FindOne(*this, "color0", crtLes);
    firstRow.Init("btn", 1, 2, 0, rowLength, 1, *this, color);
    // The second row starts where the first ends: from index 6, six buttons, which gives btn6 to
    // btn11, with the same required count of 1.
    secondRow.Init("btn", 1, 2, rowLength, rowLength, 1, *this, color);
}

void game2::Restart() {
    firstRow.Restart();
    secondRow.Restart();
}

// The first row, then the second.
void game2::Check() { ShowCheer(firstRow.Check() && secondRow.Check()); }

}  // namespace Codes::Set22
