/*
 * Forwards setup, reset and judging to one counting template.
 */
#include "Codes/Set19/baobao.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

// The wanted counts add up to 2 + 5 + 3 = 10, so a right answer uses every piece.
void baobao::InitGame() { count.InitGame("btn", "area", 10, 3, {2, 5, 3}, *this, false); }

void baobao::Restart() { count.Restart(); }

void baobao::Check() { ShowCheer(count.Check()); }

}  // namespace Codes::Set19
