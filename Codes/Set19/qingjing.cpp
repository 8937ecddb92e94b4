/*
 * Only configures the base screen, with its title sound and two buttons.
 */
#include "Codes/Set19/qingjing.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

}  // namespace Codes::Set19
