/*
 * Joins a number-filling exercise and a pick-one-of-two exercise on one screen, with a shared
 * restart and a single verdict.
 */
#include "Codes/Set07/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // The boxes want three 2s and two 4s, so several pieces repeat a number: btn1, btn6 and btn7
    // all show 2.
    fill.Init("btn", "area", {1, 2, 3, 4, 5, 6, 2, 2, 4, 1}, {4, 2, 4, 2, 2, 1}, *this);
    radio.Init(6, "btnA", 1, 2, {2, 1, 2, 1, 1, 2}, {{0, 1}, {2, 3}, {4, 5}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game1"));
}

void game1::Restart() {
    fill.Restart();
    radio.Restart();
}

void game1::Check() { ShowCheer(fill.Check() && radio.Check()); }

}  // namespace Codes::Set07
