#include "Codes/Set11/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = platform::Ref<platform::Clip>(
        ClipList::OnClickOf(*this, "mc", "tanmi1", [](tanmi1& screen) { screen.PlayAnimation(); }));
}

void tanmi1::PlayAnimation() {
    if (mc) mc->PlayFrom(2);
    common.PlayGameSd(true, Common::lbTanMi1, 1);
}

// Stopping the current sound also cuts the DJ sound that Restart has just
// started, so a Restart press is silent here.
void tanmi1::Restart() {
    if (mc) mc->StopAt(1);
    common.PlayGameSd(false);
}

}  // namespace Codes::Set11
