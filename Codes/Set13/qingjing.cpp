/*
 * Wires two buttons to two animations at setup; after that, clicks work without any state in the
 * screen.
 */
#include "Codes/Set13/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    Wire("b1", "mc1");
    Wire("b2", "mc2");
}

void qingjing::Wire(const char* button, const char* animation) {
    platform::Clip* btn = ClipList::FindOne(*this, button, "qingjing");
    if (!btn) return;
    // Stored on the button so that one handler without captures serves both buttons, finding its
    // animation through the clicked object. The handler tests both the value and the reference, so
    // a button without an animation does nothing.
    btn->Extra().Set("mc", platform::Ref<platform::Clip>(ClipList::FindOne(*this, animation, "qingjing")));
    btn->AddListener(platform::EventType::Click, [](platform::Event& event) {
        platform::DisplayObject* clicked = event.CurrentTarget();
        const auto* mc = clicked ? clicked->Extra().Get<platform::Ref<platform::Clip>>("mc") : nullptr;
        if (mc && *mc) (*mc)->PlayFrom(2);
    });
}

}  // namespace Codes::Set13
