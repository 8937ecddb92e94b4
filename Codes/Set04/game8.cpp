/*
 * Hands game6 its own label and a Prev target, with neither a btnNext nor a Next label.
 */
#include "Codes/Set04/game8.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game8::game8()
    : game6(Pinwheel::ScreenInfo{Common::lbGame8, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"}, Common::lbGame7}) {}

}  // namespace Codes::Set04
