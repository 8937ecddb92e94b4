/*
 * Pairs buttons with animations at setup and lets a click find its animation through the button
 * alone. InitGame stores the pairing as an extra value on the button, and PlayOn reads it back, so
 * the screen keeps no fields of its own.
 */
#include "Codes/Set10/qingjing.h"

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"

namespace Codes::Set10 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using ClipRef = platform::Ref<platform::Clip>;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    const ClipList::Clips stories = ClipList::Find(*this, "b", 1, animations, "qingjing");
    const ClipList::Clips buttons = ClipList::Find(*this, "btnT", 0, animations, "qingjing");
    for (int i = 0; i < animations; ++i) {
        platform::Clip* story = ClipList::At(stories, i);
        ClipList::ShowFrame(story, 1);
        platform::Clip* button = ClipList::At(buttons, i);
        if (!button) continue;
        // Set even when the animation was not found; PlayOn then meets an empty reference and logs
        // instead of playing.
        button->Extra().Set<ClipRef>("mc", ClipRef(story));
        button->AddListener(platform::EventType::Click, [button = ClipRef(button)](platform::Event&) {
            if (button) PlayOn(*button);
        });
    }
}

void qingjing::PlayOn(const platform::Clip& button) {
    const ClipRef* story = button.Extra().Get<ClipRef>("mc");
    if (!story || !*story) {
        platform::Debug("qingjing: button \"" + button.Name() + "\" has no animation to play");
        return;
    }
    (*story)->PlayFrom((*story)->CurrentFrame());
}

}  // namespace Codes::Set10
