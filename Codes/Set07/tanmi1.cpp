/*
 * Wires two buttons to a row of number boxes and one animation; both buttons and Restart work
 * through the clips InitGame stores.
 */
#include "Codes/Set07/tanmi1.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    pictures = ClipList::Find(*this, "btn", 0, boxes, "tanmi1");
    mc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc", "tanmi1"));
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.OpenBoxes(); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.PlayAnimation(); });
}

// Frame 2 is the open state; the animation is put back to rest so that it does not run on beside
// the opened boxes.
void tanmi1::OpenBoxes() const {
    ShowBoxes(2);
    ClipList::ShowFrame(mc.Get(), 1);
}

// Starting at 2 skips the rest frame 1; without the clip the click does nothing.
void tanmi1::PlayAnimation() const {
    if (mc) mc->PlayFrom(2);
}

void tanmi1::Restart() {
    ClipList::ShowFrame(mc.Get(), 1);
    ShowBoxes(1);
}

void tanmi1::ShowBoxes(int frame) const {
    for (const auto& box : pictures) ClipList::ShowFrame(box.Get(), frame);
}

}  // namespace Codes::Set07
