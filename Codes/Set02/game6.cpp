#include "Codes/Set02/game6.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame5,
            Common::lbGame7}) {}

void game6::InitGame() { marks.Init(1, 2, {1, 1, 2, 1}, 4, *this, ClipByName("color0")); }

void game6::Restart() { marks.Restart(); }

void game6::Check() { ShowCheer(marks.Check()); }

}  // namespace Codes::Set02
