/*
 * Sets up a number-dropping template whose two lists match, so piece btn i belongs on slot area i.
 */
#include "Codes/Set24/baobao.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() { num.Init("btn", "area", {5, 6, 7, 8}, {5, 6, 7, 8}, *this); }

void baobao::Restart() { num.Restart(); }

void baobao::Check() { ShowCheer(num.Check()); }

}  // namespace Codes::Set24
