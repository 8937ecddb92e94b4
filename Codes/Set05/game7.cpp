/*
 * Gives game5's protected constructor another label and other neighbours; the slots, closing
 * animation and cheer are inherited unchanged.
 */
#include "Codes/Set05/game7.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

game7::game7()
    : game5(ScreenInfo{Common::lbGame7, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame6,
                       Common::lbGame8}) {}

}  // namespace Codes::Set05
