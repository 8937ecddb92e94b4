/*
 * Declares the scene screen with its title sound and two buttons.
 */
#include "Codes/Set07/qingjing.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

}  // namespace Codes::Set07
