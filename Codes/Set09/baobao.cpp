/*
 * Sets up a colouring exercise with a fixed frame key.
 */
#include "Codes/Set09/baobao.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// Frame 1 is uncoloured and colour n is frame n + 2: colour 3 gives 5.
void baobao::InitGame() { jump.InitGame("b", 10, 4, {5, 1, 1, 1, 1, 1, 1, 1, 3, 1}, *this); }

void baobao::Restart() { jump.Restart(); }

void baobao::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set09
