/*
 * Runs three independent exercises on one screen; they start and restart together and give a
 * single verdict.
 */
#include "Codes/Set02/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // Palette positions again: patch 0 must be yellow, patch 1 red.
    print.Init("btnA", 2, {red, yellow}, {1, 0}, *this);
    platform::Clip* color = Pinwheel::Games::ClipList::FindOne(*this, "color0", "game1");
    // The rows share one crayon and split the buttons: btn0 to btn8 here, btn9 to btn17 below.
    firstRow.Init("btn", 1, 2, 0, 9, 1, *this, color);
    secondRow.Init("btn", 1, 2, 9, 9, 1, *this, color);
}

void game1::Restart() {
    print.Restart();
    firstRow.Restart();
    secondRow.Restart();
}

// All three must hold, tried in this order.
void game1::Check() { ShowCheer(firstRow.Check() && secondRow.Check() && print.Check()); }

}  // namespace Codes::Set02
