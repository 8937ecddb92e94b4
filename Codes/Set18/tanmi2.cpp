#include "Codes/Set18/tanmi2.h"

#include <vector>

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // No tray piece has a label, so every copy takes the second scale, 2.
    build.InitGame(trayPieces, "btn", std::vector<int>(trayPieces, 1), *this, {3, 2}, 90, {}, false);
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set18
