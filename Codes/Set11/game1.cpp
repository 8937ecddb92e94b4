#include "Codes/Set11/game1.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbGame2}) {}

// Free colouring: the short key stays unread, since Check is not wired.
void game1::InitGame() { jump.InitGame("btn", patchCount, 3, {2, 3}, *this, "btnC"); }

void game1::Restart() { jump.Restart(); }

}  // namespace Codes::Set11
