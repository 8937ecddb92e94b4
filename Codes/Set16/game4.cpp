/*
 * Hands a four-piece drag game to fill and passes its verdict to ShowCheer.
 */
#include "Codes/Set16/game4.h"

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

// A further piece needs another entry in this list.
void game4::InitGame() { fill.Init("btn", "area", {0, 1, 2, 3}, *this); }

void game4::Restart() { fill.Restart(); }

void game4::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set16
