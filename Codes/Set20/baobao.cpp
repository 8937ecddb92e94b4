/*
 * Uses the sorting template only to move the pieces; the verdict comes from InOrder, which
 * compares the x positions of neighbouring pieces.
 */
#include "Codes/Set20/baobao.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() { sort.InitGame("btn", "area", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, *this, false, {}, -1); }

void baobao::Restart() { sort.Restart(); }

void baobao::Check() { ShowCheer(InOrder()); }

bool baobao::InOrder() const {
    const auto& btns = sort.Btns();
    // The last round is k = 8, comparing btn8 with btn9: nine comparisons for ten pieces.
    for (int k = 0; k + 1 < pieces; ++k) {
        // The size test comes first, so neither index can run past the end of the list.
        if (static_cast<std::size_t>(k + 1) >= btns.size() || !btns[k] || !btns[k + 1]) {
            platform::Debug("baobao " + MovieName() + ": no piece btn" + std::to_string(k + 1) + " to put in order");
            return false;
        }
        // Comparing neighbours is enough, since x never falling from one to the next puts the
        // whole row in order.
        if (btns[k]->X() > btns[k + 1]->X()) return false;
    }
    return true;
}

}  // namespace Codes::Set20
