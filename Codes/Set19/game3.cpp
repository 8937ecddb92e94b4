#include "Codes/Set19/game3.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

void game3::InitGame() {
    fill.Init("mc", "area", {0, 1, 2, 3}, *this);
    radio.Init(8, "btn", 1, 2, {1, 2, 1, 2, 1, 2, 1, 2}, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game3"));
}

void game3::Restart() {
    fill.Restart();
    radio.Restart();
}

// The choices are asked only when the slots hold (&& stops at the first).
void game3::Check() { ShowCheer(fill.Check() && radio.Check()); }

}  // namespace Codes::Set19
