/*
 * Configures the base screen with a label, title sound and two buttons.
 */
#include "Codes/Set01/qingjing.h"

namespace Codes::Set01 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

}  // namespace Codes::Set01
