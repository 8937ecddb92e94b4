/*
 * Sets up a copy-building tray and restarts it at once.
 */
#include "Codes/Set11/tanmi2.h"

#include <vector>

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // Parentheses give four entries of 1; braces would give two, 4 and 1.
    build.InitGame(trayPieces, "btn", std::vector<int>(trayPieces, 1), *this, {3, 3}, 45, {}, true);
    Restart();
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set11
