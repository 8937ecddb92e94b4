/*
 * Runs a free building screen whose copy limits are computed per piece and handed to the template
 * at setup.
 */
#include "Codes/Set21/tanmi2.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

// Starts with ten copies for every piece, then lowers the first singlePieces entries to one:
// limits[39] is 1 and limits[40] stays 10. singlePieces must not exceed trayPieces, or the loop
// would write past the end of the vector.
std::vector<int> tanmi2::Limits() {
    std::vector<int> limits(trayPieces, 10);
    for (int i = 0; i < singlePieces; ++i) limits[i] = 1;
    return limits;
}

void tanmi2::InitGame() { build.InitGame(trayPieces, "btn", Limits(), *this, {5, 1}, 90, {}, true); }

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set21
