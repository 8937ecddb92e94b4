/*
 * Runs a toggle screen on one template, which waits for the crayon clip looked up at setup.
 */
#include "Codes/Set22/game9.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game9::game9()
    : Base({Common::lbGame9, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame8,
            Common::lbGame10}) {}

void game9::InitGame() {
    // The list holds the frame each button must show, 1 unmarked and 2 marked, and its length
    // matches the button count of 4 that follows.
    toggles.Init(1, 2, {1, 1, 1, 2}, 4, *this, Pinwheel::Games::ClipList::FindOne(*this, "color0", "game9"));
}

void game9::Restart() { toggles.Restart(); }

void game9::Check() { ShowCheer(toggles.Check()); }

}  // namespace Codes::Set22
