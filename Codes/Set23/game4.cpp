/*
 * Offers a choice between two cards, leaving resetting and judging to the radio template.
 */
#include "Codes/Set23/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() {
    // The key {2, 1} wants btn0 marked and btn1 unmarked; {0, 1} puts both indices in one group.
    radio.Init(2, "btn", 1, 2, {2, 1}, {{0, 1}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game4"));
}

void game4::Restart() { radio.Restart(); }

void game4::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set23
