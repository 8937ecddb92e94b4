/*
 * Ties two buttons to two animations during InitGame; after that the click listeners do all the
 * work, and the screen itself keeps no state.
 */
#include "Codes/Set18/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1,
            TitleSound::Play,
            {"btnIntro", "btnReturn", "btnRestart", "btnNext"},
            "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    PlayOnClick("btn0", "bang1");
    // The numbers differ here, btn1 with bang3, so the names are written out instead of being
    // built from one index.
    PlayOnClick("btn1", "bang3");
}

void tanmi1::PlayOnClick(const char* button, const char* animation) {
    platform::Clip* btn = ClipList::FindOne(*this, button, "tanmi1");
    platform::Ref<platform::Clip> played(ClipList::FindOne(*this, animation, "tanmi1"));
    // If either clip is missing no listener is added, and the other pair still works.
    if (!btn || !played) return;
    btn->AddListener(platform::EventType::Click, [played](platform::Event&) {
        // Each click goes back to frame 1, even while the animation is still running.
        if (played) played->PlayFrom(1);
    });
}

}  // namespace Codes::Set18
