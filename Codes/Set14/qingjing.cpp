/*
 * Plays one story sound when the scene's button is clicked.
 */
#include "Codes/Set14/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    platform::Clip* btn = Pinwheel::Games::ClipList::FindOne(*this, "btn", "qingjing");
    // Without the button the scene still opens, only with nothing to click. The handler tests self
    // before it reaches the shared sound player.
    if (!btn) return;
    platform::Ref<qingjing> self(this);
    btn->AddListener(platform::EventType::Click, [self](platform::Event&) {
        if (self) self->common.PlayGameSd(true, Common::lbQingjing, 1);
    });
}

}  // namespace Codes::Set14
