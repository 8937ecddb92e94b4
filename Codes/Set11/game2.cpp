#include "Codes/Set11/game2.h"

#include <vector>

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

// Check gives no feedback here, so the screen shows no Check button.
game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame1, Common::lbGame3}) {}

void game2::InitGame() {
    print.Init("btn", patchCount, {0xE60027, 0xFFFF00, 0xF9ADE3, 0x00FF00, 0x00ADEE}, std::vector<int>(patchCount, 1),
               *this);
    board.InitDrawWithTools(*this, 1, Pinwheel::Games::DrawingBoard::noDefaultColor);
}

void game2::Restart() {
    print.Restart();
    board.Restart();
}

}  // namespace Codes::Set11
