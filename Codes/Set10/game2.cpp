/*
 * Forwards setup and restart to one DrawingBoard; there is no Check override, so this class passes
 * no verdict to ShowCheer.
 */
#include "Codes/Set10/game2.h"

namespace Codes::Set10 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnPrev", "btnNext"}, Common::lbGame1, Common::lbGame3}) {}

void game2::InitGame() { board.InitDrawWithTools(*this, 10); }

void game2::Restart() { board.Restart(); }

}  // namespace Codes::Set10
