/*
 * One Link_Single runs and judges the linking.
 */
#include "Codes/Set10/baobao.h"

namespace Codes::Set10 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// Entry i names btn i's partner, so pairs appear twice: entry 0 is 5, entry 5 is 0.
void baobao::InitGame() { links.Init("btn", {5, 4, 7, 6, 1, 0, 3, 2}, *this); }

void baobao::Restart() { links.InitState(); }

void baobao::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set10
