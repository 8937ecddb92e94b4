/*
 * Lets marks handle the card clicks and judge them against a list of wanted frames.
 */
#include "Codes/Set13/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

// Entry i is the frame wanted on card i, so the list's length must stay equal to the count 5.
void game4::InitGame() { marks.Init(1, 2, {1, 2, 2, 2, 1}, 5, *this, ClipList::FindOne(*this, "color0", "game4")); }

void game4::Restart() { marks.Restart(); }

void game4::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set13
