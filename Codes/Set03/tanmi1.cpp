/*
 * Supplies only the screen's label, buttons and next screen; Base does the rest.
 */
#include "Codes/Set03/tanmi1.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

}  // namespace Codes::Set03
