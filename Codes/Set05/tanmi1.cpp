/*
 * Links buttons to animations by index: a click goes through Play, which starts the clip at the
 * same place in animations. InitGame has to fill that list before Restart or Play can reach a
 * clip.
 */
#include "Codes/Set05/tanmi1.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    animations = ClipList::Find(*this, "mc", 0, buttons, "tanmi1");
    platform::Ref<tanmi1> self(this);
    const ClipList::Clips btns = ClipList::Find(*this, "btn", 0, buttons, "tanmi1");
    for (int i = 0; i < buttons; ++i) {
        platform::Clip* btn = ClipList::At(btns, i);
        if (!btn) continue;
        btn->Extra().Set<int>("index", i);
        btn->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
            if (self) self->Play(i);
        });
    }
    // Comes last because it needs the filled list; it puts the clips on frame 1 from the start.
    Restart();
}

void tanmi1::Restart() {
    for (const auto& animation : animations) ClipList::ShowFrame(animation.Get(), 1);
}

void tanmi1::Play(int index) const {
    if (platform::Clip* animation = ClipList::At(animations, index)) animation->PlayFrom(2);
}

}  // namespace Codes::Set05
