/*
 * Pairs buttons and clips by index, so a click on btn3 shows frame 2 of mc3. InitGame fills mcs,
 * which the click handlers and Restart then read.
 */
#include "Codes/Set04/tanmi1.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mcs = ClipList::Find(*this, "mc", 0, pictures, "tanmi1");
    const ClipList::Clips buttons = ClipList::Find(*this, "btn", 0, pictures, "tanmi1");
    platform::Ref<tanmi1> self(this);
    for (int i = 0; i < pictures; ++i) {
        platform::Clip* button = ClipList::At(buttons, i);
        // A missing button is skipped without shifting the rest: the others keep their own index.
        if (!button) continue;
        button->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
            if (self) ClipList::ShowFrame(ClipList::At(self->mcs, i), 2);
        });
    }
}

void tanmi1::Restart() {
    for (const auto& mc : mcs) ClipList::ShowFrame(mc.Get(), 1);
}

}  // namespace Codes::Set04
