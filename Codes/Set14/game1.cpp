/*
 * Colours parts by switching their frames through jump, then shows whether the frames match the
 * key. For example, btn2 wants frame 4, which is colour 2.
 */
#include "Codes/Set14/game1.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

// Frame c + 2 is colour c.
void game1::InitGame() { jump.InitGame("btn", 9, 3, {2, 3, 4, 4, 3, 3, 2, 2, 2}, *this, "btnC"); }

void game1::Restart() { jump.Restart(); }

void game1::Check() { ShowCheer(jump.Check()); }

}  // namespace Codes::Set14
