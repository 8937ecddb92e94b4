/*
 * Forwards setup, reset and judging to one drag-and-drop template, whose verdict Check hands to
 * ShowCheer.
 */
#include "Codes/Set18/game6.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game6::game6()
    : Base({Common::lbGame6,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame5,
            Common::lbGame7}) {}

// The key is indexed by slot and holds piece numbers, with -1 for a slot that is not judged.
void game6::InitGame() { fill.Init("btn", "mc", {-1, -1, 0, 1}, *this); }

void game6::Restart() { fill.Restart(); }

void game6::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set18
