/*
 * Hands a five-card marking exercise its key and crayon, and cheers on its result.
 */
#include "Codes/Set08/baobao.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set08 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    // The key holds one frame per card: 2 is marked, so btn1 and btn2.
    toggles.Init(1, 2, {1, 2, 2, 1, 1}, 5, *this, Pinwheel::Games::ClipList::FindOne(*this, "color0", "baobao"));
}

void baobao::Restart() { toggles.Restart(); }

void baobao::Check() { ShowCheer(toggles.Check()); }

}  // namespace Codes::Set08
