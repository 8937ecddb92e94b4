/*
 * Supplies the label, title sound and buttons; FreeBuilding does the rest.
 */
#include "Codes/Set17/baobao.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : FreeBuilding({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

}  // namespace Codes::Set17
