/*
 * Finds two nested animations at setup and keeps them, so clicks can run them and Restart can
 * rewind them.
 */
#include "Codes/Set10/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set10 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using ClipRef = platform::Ref<platform::Clip>;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    platform::Clip* mc = ClipList::FindOne(*this, "mc", "tanmi1");
    // Without mc there is nothing to search, and a and b stay empty.
    if (!mc) return;
    a = ClipRef(ClipList::FindOne(*mc, "a", "tanmi1"));
    b = ClipRef(ClipList::FindOne(*mc, "b", "tanmi1"));
    for (const ClipRef& animation : {a, b}) {
        if (!animation) continue;
        // Captured by value, because the temporary list behind the loop is gone before a click
        // comes.
        animation->AddListener(platform::EventType::Click, [animation](platform::Event&) {
            if (animation) animation->PlayFrom(animation->CurrentFrame());
        });
    }
}

void tanmi1::Restart() {
    ClipList::ShowFrame(a.Get(), 1);
    ClipList::ShowFrame(b.Get(), 1);
}

}  // namespace Codes::Set10
