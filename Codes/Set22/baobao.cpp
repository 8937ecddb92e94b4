/*
 * Forwards setup, restart and check to one number-dragging template and hands its verdict to
 * ShowCheer.
 */
#include "Codes/Set22/baobao.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// Changing the exercise means keeping both lists in step, since every wanted number needs a piece
// that carries it.
void baobao::InitGame() { numbers.Init("btn", "area", {3, 4, 5, 6}, {3, 4, 5, 6}, *this); }

void baobao::Restart() { numbers.Restart(); }

void baobao::Check() { ShowCheer(numbers.Check()); }

}  // namespace Codes::Set22
