/*
 * Leaves the whole activity to the build template, which InitGame sets up and Restart resets.
 */
#include "Codes/Set24/tanmi2.h"

#include <vector>

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // Indexed by piece number, so trayPieces must stay above 11 for the next line.
    std::vector<int> limits(trayPieces, 1);
    limits[10] = limits[11] = 8;
    build.InitGame(trayPieces, "btn", limits, *this, {3, 1.5}, -1, {1, 2, 3, 4, 5, 6, 7, 8});
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set24
