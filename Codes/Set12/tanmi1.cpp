/*
 * Hands the screen's pieces and slots to fill, which does the matching, and passes its verdict to
 * ShowCheer. InitGame comes first, since it binds fill to the clips.
 */
#include "Codes/Set12/tanmi1.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext", "btnCheck"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() { fill.Init("btn", "area", {0, 1, 2, 3}, *this); }

void tanmi1::Restart() { fill.Restart(); }

void tanmi1::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set12
