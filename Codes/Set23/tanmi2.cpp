/*
 * Configures a copy-and-build template and passes restarts on to it.
 */
#include "Codes/Set23/tanmi2.h"

#include <vector>

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // The parentheses matter: they make a list of 42 ones, while braces would make the two entries
    // 42 and 1.
    build.InitGame(trayPieces, "btn", std::vector<int>(trayPieces, 1), *this, {3, 1}, 90, {1, 2, 3, 4, 5, 6, 7});
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set23
