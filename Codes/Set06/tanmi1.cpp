#include "Codes/Set06/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = ClipList::FindOne(*this, "mc", "tanmi1");
    platform::Ref<tanmi1> self(this);
    const std::pair<const char*, int> buttons[] = {{"btnT0", 2}, {"btnT1", 3}};
    for (const auto& [name, frame] : buttons) {
        platform::Clip* button = ClipList::FindOne(*this, name, "tanmi1");
        if (!button) continue;
        button->AddListener(platform::EventType::Click, [self, frame = frame](platform::Event&) {
            if (self) self->Show(frame);
        });
    }
}

void tanmi1::Restart() { Show(1); }

void tanmi1::Show(int frame) const { ClipList::ShowFrame(mc.Get(), frame); }

}  // namespace Codes::Set06
