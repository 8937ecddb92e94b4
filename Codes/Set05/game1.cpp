/*
 * Forwards set-up and restart to a DrawingBoard; nothing is judged, so the button list has no
 * btnCheck.
 */
#include "Codes/Set05/game1.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() { board.InitDrawWithTools(*this, boardIndex); }

void game1::Restart() { board.Restart(); }

}  // namespace Codes::Set05
