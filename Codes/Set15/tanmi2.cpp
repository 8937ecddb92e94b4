/*
 * Configures a building tray in build, then resets it; there is no judging.
 */
#include "Codes/Set15/tanmi2.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // Labelled pieces, btn0 to btn9, take the first scale, 2; the rest take the second, 1.
    build.InitGame(trayPieces, "btn", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 3, 3, 3, 10, 1, 1, 1, 1, 1, 1}, *this,
                   {2, 1}, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false);
    Restart();
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set15
