/*
 * Links four buttons to the frames of one picture and to their sounds. Clicks go through Show,
 * which changes the picture and the sound together; Restart resets both.
 */
#include "Codes/Set14/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc", "tanmi1"));
    platform::Ref<tanmi1> self(this);
    // A local list is enough, since the handlers carry their own k and only mc is needed later.
    const ClipList::Clips btns = ClipList::Find(*this, "btn", 0, buttons, "tanmi1");
    for (int k = 0; k < buttons; ++k) {
        platform::Clip* btn = ClipList::At(btns, k);
        if (!btn) continue;
        btn->Extra().Set("index", k);
        btn->AddListener(platform::EventType::Click, [self, k](platform::Event&) {
            if (self) self->Show(k);
        });
    }
}

// Frame 1 is kept for the restart state, so button 0 shows frame 2 with sound 1, and button 3
// frame 5 with sound 4.
void tanmi1::Show(int k) {
    ClipList::ShowFrame(mc.Get(), k + 2);
    common.PlayGameSd(true, Common::lbTanMi1, k + 1);
}

void tanmi1::Restart() {
    ClipList::ShowFrame(mc.Get(), 1);
    common.PlayGameSd(false);
}

}  // namespace Codes::Set14
