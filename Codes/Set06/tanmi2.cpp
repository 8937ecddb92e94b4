/*
 * Sets up a free-building screen by handing one Drag_Free_Copy_Tanmi3 the tray, the copy limits
 * and the numbers, then restarting it.
 */
#include "Codes/Set06/tanmi2.h"

#include "platform/Debug.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

// Indexed by piece number: entry 10 is the 10 for btn10, entry 17 the 2 for btn17.
const std::vector<int> tanmi2::limits = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

tanmi2::tanmi2()
    : Base({Common::lbTanMi2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnPrev"},
            Common::lbTanMi1}) {}

void tanmi2::InitGame() {
    // This only logs; the full list is still passed on below.
    if (limits.size() > static_cast<std::size_t>(trayPieces))
        platform::Debug("tanmi2 " + MovieName() + ": " + std::to_string(limits.size()) + " copy limits for " +
                        std::to_string(trayPieces) + " tray pieces; the extra ones are ignored");
    build.InitGame(trayPieces, "btn", limits, *this, {2, 1}, 90, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Restart();
}

void tanmi2::Restart() { build.Restart(); }

}  // namespace Codes::Set06
