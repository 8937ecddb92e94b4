/*
 * Sets up free building in build and restarts it.
 */
#include "Codes/Set14/game4.h"

#include <vector>

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

// The round brackets matter: they make six entries of 4, while braces would make just the two
// entries 6 and 4.
void game4::InitGame() { build.InitGame(trayPieces, "btn", std::vector<int>(trayPieces, 4), *this, {}, rotateStep, {}, true); }

void game4::Restart() { build.Restart(); }

}  // namespace Codes::Set14
