#include "Codes/Set03/baobao.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    pictures.Init("mc", "Area", {0, 1, 2, 3}, *this);
    numbers.Init("btn", "area", {6, 7, 8, 9, 10}, {10, 7, 9, 8}, *this);
}

void baobao::Restart() {
    pictures.Restart();
    numbers.Restart();
}

// Pictures first: the number slots show what covers them only once the
// pictures are right, since the number check writes them.
void baobao::Check() { ShowCheer(pictures.Check() && numbers.Check()); }

}  // namespace Codes::Set03
