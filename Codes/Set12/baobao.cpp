#include "Codes/Set12/baobao.h"

#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    layered = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "btn4", "baobao"));
    if (layered) layered->Extra().Set<int>("deepth", ChildIndex(*layered));
    sort.InitGame("btn", "area", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}, *this, false, {}, -1);
}

void baobao::Restart() {
    sort.Restart();
    platform::Clip* piece = layered.Get();
    if (!piece || piece->Parent() != this) return;
    const int deepth = piece->Extra().GetOr<int>("deepth", -1);
    // Children may have been added since (the feedback movie lies on top
    // while it plays); an index past the top puts the piece on top.
    if (deepth < 0 || deepth >= NumChildren()) {
        platform::Debug("baobao " + MovieName() + ": btn4's layer " + std::to_string(deepth) +
                        " is not among the screen's " + std::to_string(NumChildren()) + " children; it stays");
        return;
    }
    SetChildIndex(*piece, deepth);
}

void baobao::Check() { ShowCheer(sort.Check()); }

}  // namespace Codes::Set12
