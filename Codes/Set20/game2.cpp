/*
 * Leaves marking and judging to one radio template, which gets the groups, the key and the crayon
 * in InitGame.
 */
#include "Codes/Set20/game2.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() {
    // The key has one entry per button, three to a row, with 2 at the right mark: group {6, 7, 8}
    // reads 2, 1, 1, so btn6 is right.
    radio.Init(15, "btn", 1, 2, {1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1},
               {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game2"));
}

void game2::Restart() { radio.Restart(); }

void game2::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set20
