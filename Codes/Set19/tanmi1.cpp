/*
 * Finds one animation clip in InitGame and keeps it in a Ref that the click handler and Restart
 * share.
 */
#include "Codes/Set19/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set19 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc", "tanmi1"));
    // The callback is handed the screen as an argument, so the lambda captures nothing.
    ClipList::OnClickOf(*this, "btn0", "tanmi1", [](tanmi1& screen) { screen.PlayAnimation(); });
}

void tanmi1::PlayAnimation() const {
    // The Ref is empty when InitGame found no clip; a click then does nothing.
    if (mc) mc->PlayFrom(2);
}

void tanmi1::Restart() { ClipList::ShowFrame(mc.Get(), 1); }

}  // namespace Codes::Set19
