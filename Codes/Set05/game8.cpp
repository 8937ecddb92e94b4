/*
 * Gives game6's protected constructor another label and Prev target; the path itself is inherited
 * unchanged.
 */
#include "Codes/Set05/game8.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

game8::game8()
    : game6(ScreenInfo{Common::lbGame8, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame7}) {}

}  // namespace Codes::Set05
