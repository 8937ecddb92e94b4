#include "Codes/Set02/game4.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() { marks.Init(2, 1, {1}, 1, *this, ClipByName("color0")); }

void game4::Restart() { marks.Restart(); }

void game4::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set02
