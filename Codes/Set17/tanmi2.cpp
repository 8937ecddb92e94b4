#include "Codes/Set17/tanmi2.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // No tray piece has a label, so every copy takes the second scale, 2.
    build.InitGame(trayPieces, "btn", {1, 1, 1}, *this, {5, 2}, 45, {}, false);
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set17
