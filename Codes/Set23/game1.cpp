#include "Codes/Set23/game1.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    judged.Init("btn", 2, {red, green}, {0, 1}, *this);
    free.Init("mc", 6, {red, green}, {0, 1, 1, 1, 1, 1}, *this);
    mover.InitGame(1, "Mc", *this, {}, 90);
    frames.InitGame("Mc", 1, 2, {2}, *this, "btnC");
}

void game1::Restart() {
    judged.Restart();
    free.Restart();
    mover.Restart();
    frames.Restart();
}

// Only btn0 and btn1 are judged; the free patches and Mc0 are the child's own.
void game1::Check() { ShowCheer(judged.Check()); }

}  // namespace Codes::Set23
