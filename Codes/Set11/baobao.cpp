#include "Codes/Set11/baobao.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    // The template's own key is empty: the screen judges the tints itself.
    print.Init("btn", patchCount, {0xFF0000, 0xFFE001, 0x00A1E2, 0x8FC41E, 0x333333}, std::vector<int>{}, *this);
}

void baobao::Restart() { print.Restart(); }

void baobao::Check() { ShowCheer(TintsHold()); }

bool baobao::TintsHold() const {
    platform::Debug(std::to_string(white));
    for (int k = 0; k < patchCount; ++k) {
        const platform::Clip* patch = ClipList::At(print.Btns(), k);
        if (!patch) {
            // Its colour cannot be read; the picture cannot be as asked.
            platform::Debug("baobao " + MovieName() + ": patch btn" + std::to_string(k) + " is missing; the check fails");
            return false;
        }
        const bool isWhite = patch->GetColorTransform().Color() == white;
        if (k < colouredCount ? isWhite : !isWhite) return false;
    }
    return true;
}

}  // namespace Codes::Set11
