/*
 * Forwards setup and reset to one template that copies pieces from a tray.
 */
#include "Codes/Set19/tanmi2.h"

#include <vector>

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // One limit per tray piece: fifteen 1s and two 5s make the 17 of trayPieces, and allow 25
    // copies in all.
    const std::vector<int> limits = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 5};
    build.InitGame(trayPieces, "btn", limits, *this, {5, 1}, -1, {}, true);
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set19
