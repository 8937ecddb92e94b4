/*
 * Delegates a two-patch colouring task to the print template.
 */
#include "Codes/Set24/game1.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

// The key holds palette indices, not colours: 0 is 0xFF0000 and 1 is 0xFFFF00.
void game1::InitGame() { print.Init("btn", 2, {0xFF0000, 0xFFFF00}, {0, 1}, *this); }

void game1::Restart() { print.Restart(); }

void game1::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set24
