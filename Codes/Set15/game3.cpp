/*
 * Sets up one group of cards in radio, restarts it and turns its verdict into a cheer.
 */
#include "Codes/Set15/game3.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

void game3::InitGame() {
    // The 2 in {1, 2, 1} stands at index 1, which makes btn1 right.
    radio.Init(3, "btn", 1, 2, {1, 2, 1}, {{0, 1, 2}}, *this, ClipList::FindOne(*this, "color0", "game3"));
}

void game3::Restart() { radio.Restart(); }

void game3::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set15
