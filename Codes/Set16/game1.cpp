/*
 * Runs a drag game through fill, and lets derived screens reuse it with other labels and buttons.
 */
#include "Codes/Set16/game1.h"

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : game1({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
             Common::lbGame2}) {}

game1::game1(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

// Index 2 holds 2, so btn2 belongs on area2.
void game1::InitGame() { fill.Init("btn", "area", {0, 1, 2}, *this); }

void game1::Restart() { fill.Restart(); }

void game1::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set16
