/*
 * Runs a dragging screen on one template and hands its verdict to ShowCheer.
 */
#include "Codes/Set22/game3.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

// Entry and position are equal here, so each piece belongs to the slot of its own number; swapping
// two entries would cross those two pairs.
void game3::InitGame() { fill.Init("btn", "area", {0, 1, 2}, *this); }

void game3::Restart() { fill.Restart(); }

void game3::Check() { ShowCheer(fill.Check()); }

}  // namespace Codes::Set22
