/*
 * Sets up a sound-button screen in which InitGame's order matters: the template comes first and
 * the title last. Both parts of the screen start from InitGame, not from the constructor.
 */
#include "Codes/Set20/tanmi1.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    sounds.Init("btn", 5, "TanMi1", *this);
    PlayTitle(true, "TanMi");
}

void tanmi1::Restart() { common.PlayGameSd(false); }

}  // namespace Codes::Set20
