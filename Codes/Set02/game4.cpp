/*
 * Gives one button and the crayon clip to marks, which then handles the reset and the verdict
 * passed to ShowCheer.
 */
#include "Codes/Set02/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

// The key {1} is met when the button is on the marked frame.
void game4::InitGame() { marks.Init(2, 1, {1}, 1, *this, ClipList::FindOne(*this, "color0", "game4")); }

void game4::Restart() { marks.Restart(); }

void game4::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set02
