/*
 * Makes the screen's own timeline stop at the story's end and lets a button replay it.
 */
#include "Codes/Set03/qingjing.h"

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    platform::Ref<qingjing> self(this);
    // A short timeline is only reported; the set-up still goes on.
    if (TotalFrames() < lastFrame)
        platform::Debug("qingjing " + MovieName() + ": the story has " + std::to_string(TotalFrames()) +
                        " frames, fewer than " + std::to_string(lastFrame) + "; it never stops by itself");
    // This is added before the button is looked up, so the story still stops at its end when btn0
    // is missing.
    AddFrameAction(lastFrame, [self] {
        if (self) self->Stop();
    });
    platform::Clip* btn = Pinwheel::Games::ClipList::FindOne(*this, "btn0", "qingjing");
    if (!btn) return;
    // A missing label is reported once here, at set-up, rather than at each click.
    if (FrameOfLabel(playLabel) <= 0)
        platform::Debug("qingjing " + MovieName() + ": no frame is labelled " + playLabel);
    // The button's parent is the screen: the story plays again from its label.
    btn->AddListener(platform::EventType::Click, [self](platform::Event&) {
        if (self) self->PlayFrom(playLabel);
    });
}

}  // namespace Codes::Set03
