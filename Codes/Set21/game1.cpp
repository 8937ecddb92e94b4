/*
 * Runs a linking screen by forwarding setup, restart and check to one template, which is given
 * only the number of points.
 */
#include "Codes/Set21/game1.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

// Delegates to the protected constructor, which lets a derived screen bring its own ScreenInfo and
// keep the rest.
game1::game1()
    : game1(Pinwheel::ScreenInfo{Common::lbGame1, TitleSound::Play,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
                                 Common::lbGame2}) {}

void game1::InitGame() { links.Init("btn", points, *this); }

void game1::Restart() { links.InitState(); }

void game1::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set21
