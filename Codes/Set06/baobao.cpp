/*
 * Lets the child move ten pieces freely and judges the row by their x positions alone. InitGame
 * builds order from the pieces free has found, and Check walks that list.
 */
#include "Codes/Set06/baobao.h"

#include "platform/Debug.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    free.InitGame(pieces, "b", *this);
    // Without this, a second InitGame would append to the old list and fail the size test.
    order.clear();
    const auto& btns = free.Btns();
    // Runs backwards so that the last piece comes first; the signed index lets the loop end at -1.
    for (int i = static_cast<int>(btns.size()) - 1; i >= 0; --i) order.push_back(btns[static_cast<std::size_t>(i)]);
}

void baobao::Restart() { free.Restart(); }

void baobao::Check() { ShowCheer(InFallingOrder()); }

bool baobao::InFallingOrder() const {
    if (order.size() != static_cast<std::size_t>(pieces)) {
        platform::Debug("baobao " + MovieName() + ": " + std::to_string(order.size()) + " pieces for " +
                        std::to_string(pieces) + "; the row cannot be judged");
        return false;
    }
    // Every pair is looked at; one out of order is enough to fail.
    bool falling = true;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        const platform::Clip* earlier = order[i].Get();
        const platform::Clip* later = order[i + 1].Get();
        if (!earlier || !later) {
            platform::Debug("baobao " + MovieName() + ": a piece of the row is missing; the row cannot be judged");
            return false;
        }
        // Equal x passes: 40, 40, 90 is in order, while 40, 90, 70 fails at its second pair.
        if (earlier->X() > later->X()) falling = false;
    }
    return falling;
}

}  // namespace Codes::Set06
