/*
 * Passes one answer key to the link template and forwards restarts and checks to it.
 */
#include "Codes/Set23/game6.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame5}) {}

// Entries 1 and 4 name each other; -1 marks a point that is not judged.
void game6::InitGame() { links.Init("btn", {-1, 4, -1, -1, 1}, *this); }

void game6::Restart() { links.InitState(); }

void game6::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set23
