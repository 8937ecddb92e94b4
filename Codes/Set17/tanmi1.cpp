/*
 * Leaves the sound buttons to sounds, and asks Base for the game-first setup order.
 */
#include "Codes/Set17/tanmi1.h"

namespace Codes::Set17 {

using Pinwheel::Common;
using Pinwheel::SetupOrder;
using Pinwheel::TitleSound;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1,
            TitleSound::Play,
            {"btnIntro", "btnReturn", "btnRestart", "btnNext"},
            "",
            Common::lbTanMi2,
            SetupOrder::GameFirst}) {}

// The label passed here is also the screen's own, lbTanMi1.
void tanmi1::InitGame() { sounds.Init("b", soundButtons, Common::lbTanMi1, *this); }

void tanmi1::Restart() { sounds.Restart(); }

}  // namespace Codes::Set17
