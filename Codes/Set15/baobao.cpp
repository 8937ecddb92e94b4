/*
 * Runs a colouring game in print, where leaving patches alone is part of the answer.
 */
#include "Codes/Set15/baobao.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    // Marks patches that must stay uncoloured. Blue is offered, but no key entry asks for it:
    // index 2 does not occur.
    constexpr int white = Print_Color2::uncoloured;
    print.Init("btn", patchCount, {red, yellow, blue},
               {0, 0, 0, 1, 1, white, white, white, white, white, white, white, white, white, white, white}, *this);
}

void baobao::Restart() { print.Restart(); }

void baobao::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set15
