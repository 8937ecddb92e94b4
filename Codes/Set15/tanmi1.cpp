/*
 * Gives each button two effects: sounds handles its sound, and a listener added here starts the
 * animation of the same index.
 */
#include "Codes/Set15/tanmi1.h"

namespace Codes::Set15 {

using Pinwheel::Common;
using Pinwheel::SetupOrder;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2, SetupOrder::GameFirst}) {}

void tanmi1::InitGame() {
    // This must come before the loop, which takes the buttons from sounds.
    sounds.Init("btnT", soundButtons, Common::lbTanMi1, *this);
    animations = ClipList::Find(*this, "btn", 0, soundButtons, "tanmi1");
    platform::Ref<tanmi1> self(this);
    for (int i = 0; i < soundButtons; ++i) {
        platform::Clip* button = ClipList::At(sounds.Btns(), i);
        // A missing button is skipped, so the others keep their numbers.
        if (!button) continue;
        button->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
            if (self) self->PlayAnimation(i);
        });
    }
}

void tanmi1::PlayAnimation(int i) const {
    // A missing animation leaves the click without a picture to play.
    if (platform::Clip* animation = ClipList::At(animations, i)) animation->PlayFrom(1);
}

void tanmi1::Restart() { sounds.Restart(); }

}  // namespace Codes::Set15
