/*
 * Gives two buttons and the crayon clip to marks, whose verdict Check passes to ShowCheer.
 */
#include "Codes/Set02/game5.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

// Key entries are frames in button order: {1, 2} wants btn0 marked and btn1 untouched, so marking
// both fails.
void game5::InitGame() { marks.Init(2, 1, {1, 2}, 2, *this, ClipList::FindOne(*this, "color0", "game5")); }

void game5::Restart() { marks.Restart(); }

void game5::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set02
