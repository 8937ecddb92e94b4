#include "Codes/Set04/game1.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbGame2}) {}

// The child count is taken before the call, so the drawing group ends on top.
void game1::InitGame() { board.InitDrawWithTools(*this, NumChildren() - 1); }

void game1::Restart() { board.Restart(); }

}  // namespace Codes::Set04
