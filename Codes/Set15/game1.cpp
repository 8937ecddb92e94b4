/*
 * Runs a one-choice question by passing setup, restart and judging to radio, whose verdict goes to
 * ShowCheer.
 */
#include "Codes/Set15/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // The 2 in {1, 1, 2} stands at index 2, which makes btn2 right.
    radio.Init(3, "btn", 1, 2, {1, 1, 2}, {{0, 1, 2}}, *this, ClipList::FindOne(*this, "color0", "game1"));
}

void game1::Restart() { radio.Restart(); }

void game1::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set15
