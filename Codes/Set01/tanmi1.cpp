/*
 * Passes start and restart on to free, which handles the six pieces; with no btnCheck there is no
 * verdict.
 */
#include "Codes/Set01/tanmi1.h"

namespace Codes::Set01 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() { free.InitGame(6, "btn", *this); }

void tanmi1::Restart() { free.Restart(); }

}  // namespace Codes::Set01
