/*
 * Fills a building tray with per-piece copy limits and restarts it at once.
 */
#include "Codes/Set03/tanmi2.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

std::vector<int> tanmi2::Limits() {
    std::vector<int> limits(trayPieces, 1);
    // These indices need trayPieces above 20; the limits add up to 20 + 10 + 10 + 2 = 42 copies.
    limits[12] = limits[13] = 10;
    limits[20] = 2;
    return limits;
}

void tanmi2::InitGame() {
    build.InitGame(trayPieces, "btn", Limits(), *this, {1.5, 1}, 90, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Restart();
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set03
