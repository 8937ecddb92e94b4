#include "Codes/Set13/tanmi1.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    pictures = ClipList::Find(*this, "a", 1, 4, "tanmi1");
    Restart();
    platform::Ref<tanmi1> self(this);
    auto onClick = [&](const char* name, int frame) {
        if (platform::Clip* btn = ClipList::FindOne(*this, name, "tanmi1"))
            btn->AddListener(platform::EventType::Click, [self, frame](platform::Event&) {
                if (self) self->Show(1, frame);
            });
    };
    onClick("b1", 2);
    onClick("b2", 1);
}

void tanmi1::Restart() { Show(0, 1); }

void tanmi1::Show(double alpha, int frame) const {
    for (const auto& picture : pictures) {
        if (!picture) continue;
        picture->SetAlpha(alpha);
        ClipList::ShowFrame(picture.Get(), frame);
    }
}

}  // namespace Codes::Set13
