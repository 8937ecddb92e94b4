/*
 * Sets up a linking task in which one point may have several partners.
 */
#include "Codes/Set24/game7.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game7::game7()
    : Base({Common::lbGame7, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame6}) {}

// Links are listed from both ends: 0 and 3 name 4, and 4 names 0 and 3.
void game7::InitGame() { links.Init("btn", {{4}, {}, {}, {4}, {0, 3}}, *this); }

void game7::Restart() { links.InitState(); }

void game7::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set24
