/*
 * Forwards setup, restart and check to one number-dragging template and hands the template's
 * verdict to ShowCheer.
 */
#include "Codes/Set21/baobao.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// The pieces' numbers and the numbers the slots want are two separate lists, here with equal
// contents.
void baobao::InitGame() { numbers.Init("btn", "area", {5, 6, 7, 9}, {5, 6, 7, 9}, *this); }

void baobao::Restart() { numbers.Restart(); }

void baobao::Check() { ShowCheer(numbers.Check()); }

}  // namespace Codes::Set21
