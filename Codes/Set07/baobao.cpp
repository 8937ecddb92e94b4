#include "Codes/Set07/baobao.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    fill.Init("btn", "area", {1, 3, 4, 5}, {5, 4, 1}, *this);
    board.InitDrawWithTools(*this, 1);
}

void baobao::Restart() {
    fill.Restart();
    board.Restart();
}

// Only the number boxes are judged; the drawing is the child's own.
void baobao::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set07
