/*
 * Gives each sound button a listener that carries its own index into Tell, which starts the
 * matching sound and animation.
 */
#include "Codes/Set08/tanmi1.h"

namespace Codes::Set08 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    animations = ClipList::Find(*this, "b", 0, buttons, "tanmi1");
    // Needed only while listeners are added, so it stays local; the animations are kept for Tell.
    const ClipList::Clips soundButtons = ClipList::Find(*this, "btnT", 0, buttons, "tanmi1");
    platform::Ref<tanmi1> self(this);
    for (int i = 0; i < buttons; ++i)
        if (platform::Clip* button = ClipList::At(soundButtons, i))
            button->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
                if (self) self->Tell(i);
            });
}

// Sounds count from 1 and buttons from 0, so button 4 plays sound 5. The sound plays even if the
// animation clip is absent.
void tanmi1::Tell(int i) {
    common.PlayGameSd(true, Common::lbTanMi1, i + 1);
    if (platform::Clip* animation = ClipList::At(animations, i)) animation->PlayFrom(2);
}

// The Restart button's DJ sound is stopped here too, so a Restart is silent.
void tanmi1::Restart() { common.PlayGameSd(false); }

}  // namespace Codes::Set08
