/*
 * Runs a colouring game in print, where the key accepts whichever colour the player picks, and
 * passes the result to ShowCheer.
 */
#include "Codes/Set13/game2.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() {
    // The key has one entry per part, four in all, matching the count given to Init.
    constexpr int any = Print_Color2::anyColour;
    print.Init("btn", 4, {red, yellow, green, orange}, {any, any, any, any}, *this);
}

void game2::Restart() { print.Restart(); }

void game2::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set13
