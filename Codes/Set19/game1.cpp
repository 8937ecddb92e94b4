/*
 * Runs two templates side by side, one for the dropped pieces and one for the choice marks. Both
 * are set up and reset together, and Check cheers only when both parts are right.
 */
#include "Codes/Set19/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

const std::vector<std::vector<int>>& game1::AcceptedKeys() {
    // Keys are indexed by slot: {2, 0, 3, 1} puts btnA2 on mc0 and btnA0 on mc1. Two independent
    // swaps give 2 x 2 = 4 keys.
    static const std::vector<std::vector<int>> keys = {{2, 0, 3, 1}, {3, 0, 2, 1}, {3, 1, 2, 0}, {2, 1, 3, 0}};
    return keys;
}

void game1::InitGame() {
    // Init takes a single key, but the verdict does not rest on it: SlotsHold passes each key to
    // fill.Check itself.
    fill.Init("btnA", "mc", AcceptedKeys().front(), *this, false);
    radio.Init(8, "btn", 1, 2, {1, 2, 1, 2, 1, 2, 1, 2}, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, *this,
               Pinwheel::Games::ClipList::FindOne(*this, "color0", "game1"));
}

void game1::Restart() {
    fill.Restart();
    radio.Restart();
}

void game1::Check() { ShowCheer(radio.Check() && SlotsHold()); }

bool game1::SlotsHold() const {
    for (const std::vector<int>& key : AcceptedKeys())
        if (fill.Check(key)) return true;
    return false;
}

}  // namespace Codes::Set19
