#include "Codes/Set11/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart"}}) {}

void qingjing::InitGame() {
    btn = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "btn0", "qingjing"));
    picture = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc0", "qingjing"));
    if (picture) picture->SetVisible(false);
    if (!btn) return;
    platform::Ref<qingjing> self(this);
    btn->AddListener(platform::EventType::Click, [self](platform::Event&) {
        if (self) self->ShowPicture(true);
    });
}

void qingjing::Restart() { ShowPicture(false); }

void qingjing::ShowPicture(bool shown) const {
    if (picture) picture->SetVisible(shown);
    if (btn) btn->SetVisible(!shown);
}

}  // namespace Codes::Set11
