#include "Codes/Set16/tanmi2.h"

#include <vector>

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // No labels, so every copy takes the second scale.
    build.InitGame(trayPieces, "btn", std::vector<int>(trayPieces, 1), *this, {5, 2}, 45, {}, true);
    Restart();
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set16
