/*
 * Splits sixteen cards between two instances of one counting template, both given the same crayon
 * clip.
 */
#include "Codes/Set24/game4.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

void game4::InitGame() {
    platform::Clip* color = Pinwheel::Games::ClipList::FindOne(*this, "color0", "game4");
    firstRow.Init("btn", 1, 2, 0, perRow, 1, *this, color);
    // Starts at card 8 and spans 8 cards, giving btn8 to btn15.
    secondRow.Init("btn", 1, 2, perRow, perRow, 1, *this, color);
}

void game4::Restart() {
    firstRow.Restart();
    secondRow.Restart();
}

// The rows are judged apart because a total would not do: two marks in one row and none in the
// other also make two.
void game4::Check() { ShowCheer(firstRow.Check() && secondRow.Check()); }

}  // namespace Codes::Set24
