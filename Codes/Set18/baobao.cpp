/*
 * Lets sort handle the dragging but judges the order itself, from the pieces' positions when Check
 * is called.
 */
#include "Codes/Set18/baobao.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() { sort.InitGame("btn", "area", 0, {0, 1, 2, 3, 4}, *this, false, {}, -1); }

void baobao::Restart() { sort.Restart(); }

void baobao::Check() { ShowCheer(InARow()); }

bool baobao::InARow() const {
    const auto& btns = sort.Btns();
    // The count is checked first so that the loop below cannot index past the end.
    if (static_cast<int>(btns.size()) != pieces) {
        platform::Debug("baobao " + MovieName() + ": " + std::to_string(btns.size()) + " pieces where the row has " +
                        std::to_string(pieces) + "; the row is not judged right");
        return false;
    }
    double left = 0;
    for (int i = 0; i < pieces; ++i) {
        const platform::Clip* piece = btns[i].Get();
        if (!piece) {
            platform::Debug("baobao " + MovieName() + ": btn" + std::to_string(i) + " is missing; the row fails");
            return false;
        }
        // The first piece has nothing to its left to compare with. Equal positions fail: x values
        // 10, 20, 20 are refused at i = 2.
        if (i > 0 && !(piece->X() > left)) return false;
        left = piece->X();
    }
    return true;
}

}  // namespace Codes::Set18
