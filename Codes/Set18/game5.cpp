#include "Codes/Set18/game5.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

namespace {
// The setup key, one entry per slot; entries 2 and 3 name no piece.
const std::vector<Pinwheel::Games::DragAnswer> setupKey = {0, 1, 2, 3};
// What Check asks: a piece, either one, on area1 and on area3.
const std::vector<std::vector<int>> eitherPieceOnOneAndThree = {{}, {0, 1}, {}, {0, 1}};
}  // namespace

game5::game5()
    : Base({Common::lbGame5,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame4,
            Common::lbGame6}) {}

void game5::InitGame() {
    platform::Debug("game5 " + MovieName() + ": the setup key names btn2 and btn3, but the screen has " +
                    std::to_string(pieces) + " pieces; those entries are never judged");
    fill.Init("btn", "area", setupKey, *this, pieces);
}

void game5::Restart() { fill.Restart(); }

void game5::Check() { ShowCheer(fill.Check2(eitherPieceOnOneAndThree)); }

}  // namespace Codes::Set18
