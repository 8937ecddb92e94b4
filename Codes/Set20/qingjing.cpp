/*
 * Configures a scene with its title sound on, two buttons and no neighbouring screens.
 */
#include "Codes/Set20/qingjing.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

}  // namespace Codes::Set20
