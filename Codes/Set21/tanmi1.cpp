/*
 * Plays one of three animations at a time. InitGame stores the animations in stories and gives
 * each button a listener that calls Play with its own index; Play and Restart then work on that
 * stored list.
 */
#include "Codes/Set21/tanmi1.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    stories = ClipList::Find(*this, "mc", 0, animations, "tanmi1");
    const ClipList::Clips buttons = ClipList::Find(*this, "btnT", 0, animations, "tanmi1");
    platform::Ref<tanmi1> self(this);
    // A button that is not found gets no listener, and the remaining buttons are still connected.
    for (int i = 0; i < animations; ++i)
        if (platform::Clip* button = ClipList::At(buttons, i))
            button->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
                if (self) self->Play(i);
            });
}

void tanmi1::Play(int index) const {
    // Visits all the stories so that one left running by an earlier click is put to rest. Play(1)
    // sends mc0 and mc2 to the resting frame and starts mc1 there.
    for (int i = 0; i < animations; ++i) {
        platform::Clip* story = ClipList::At(stories, i);
        if (!story) continue;
        if (i == index)
            story->PlayFrom(restingFrame);
        else
            ClipList::ShowFrame(story, restingFrame);
    }
}

void tanmi1::Restart() {
    for (const auto& story : stories) ClipList::ShowFrame(story.Get(), restingFrame);
}

}  // namespace Codes::Set21
