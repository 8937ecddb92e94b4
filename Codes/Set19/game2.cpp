/*
 * Lets the template do the colouring but judges by counting. Check walks the rows, ColouredIn
 * reads each patch's stored "ans" value, and the first row with a wrong count ends the check with
 * a failure.
 */
#include "Codes/Set19/game2.h"

#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using Pinwheel::Games::Print_Color;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

const std::vector<game2::Run>& game2::Runs() {
    // Both ends are inclusive: {3, 7, 3} spans five patches and wants three. The rows hold 3 + 5 +
    // 4 + 6 = 18 patches, so a change to `patches` must be matched here.
    static const std::vector<Run> runs = {{0, 2, 2}, {3, 7, 3}, {8, 11, 4}, {12, 17, 5}};
    return runs;
}

void game2::InitGame() {
    // The key of all 1s only fills the parameter, one entry per patch; print.Check is not called.
    print.Init("btn", patches, {red, green, blue}, std::vector<int>(patches, 1), *this);
}

void game2::Restart() { print.Restart(); }

void game2::Check() {
    for (const Run& run : Runs()) {
        // The count must match exactly, so colouring all three patches of the first row fails too.
        if (ColouredIn(run) != run.coloured) {
            ShowCheer(false);
            return;
        }
    }
    ShowCheer(true);
}

int game2::ColouredIn(const Run& run) const {
    int coloured = 0;
    for (int i = run.first; i <= run.last; ++i) {
        const platform::Clip* patch = ClipList::At(print.Btns(), i);
        if (!patch) {
            platform::Debug("game2 " + MovieName() + ": no patch btn" + std::to_string(i) + " to count");
            continue;
        }
        // A patch with no "ans" stored reads as uncoloured through the default.
        if (patch->Extra().GetOr<int>("ans", Print_Color::uncoloured) != Print_Color::uncoloured) ++coloured;
    }
    return coloured;
}

}  // namespace Codes::Set19
