#include "Codes/Set05/baobao.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    // btn0-2 colour 0, btn3-5 colour 1, btn6-8 colour 2, btn9-11 colour 3,
    // btn12-14 colour 4, and btn15 colour 3 again.
    print.Init("btn", 16, {0xE40752, 0x04B6EC, 0x7EBF67, 0xFEEF01, 0xAD5EA1},
               {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 3}, *this);
}

void baobao::Restart() { print.Restart(); }

void baobao::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set05
