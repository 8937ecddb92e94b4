/*
 * Runs a one-choice screen whose answer is fixed at construction: the constructor stores key, and
 * InitGame passes it to the template. A derived screen therefore changes the answer just by
 * handing over another key.
 */
#include "Codes/Set22/game5.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game5::game5()
    : game5(Pinwheel::ScreenInfo{Common::lbGame5, TitleSound::Silent,
                                 {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
                                 Common::lbGame4, Common::lbGame6},
            {1, 1, 2}) {}

void game5::InitGame() {
    // The inner list puts buttons 0, 1 and 2 into one group; key needs one entry for each of them.
    radio.Init(choices, "btn", 1, 2, key, {{0, 1, 2}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", crtLes));
}

void game5::Restart() { radio.Restart(); }

void game5::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set22
