/*
 * Sets up a colouring game in print and shows whether its answer key is met.
 */
#include "Codes/Set13/baobao.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// The key holds indexes into the colour list, one per part: btn4 has 2, the third colour, blue.
void baobao::InitGame() { print.Init("btn", 10, {red, yellow, blue}, {0, 0, 1, 1, 2, 2, 2, 2, 2, 2}, *this); }

void baobao::Restart() { print.Restart(); }

void baobao::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set13
