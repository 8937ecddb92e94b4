/*
 * Passes a table of link partners to Link_Single and reports its verdict.
 */
#include "Codes/Set08/game1.h"

namespace Codes::Set08 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

// Entry i names the partner of btn<i>, so each pair is written twice: entry 0 is 7 and entry 7 is
// 0.
void game1::InitGame() { links.Init("btn", {7, -1, 8, 5, 6, 3, 4, 0, 2, -1}, *this); }

void game1::Restart() { links.InitState(); }

void game1::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set08
