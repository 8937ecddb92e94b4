/*
 * Hands a five-piece drag game to fill and passes its verdict to ShowCheer.
 */
#include "Codes/Set18/game1.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1,
            TitleSound::Play,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"},
            "",
            Common::lbGame2}) {}

// Each entry equals its index, so btn4 goes onto area4.
void game1::InitGame() { fill.Init("btn", "area", {0, 1, 2, 3, 4}, *this); }

void game1::Restart() { fill.Restart(); }

void game1::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set18
