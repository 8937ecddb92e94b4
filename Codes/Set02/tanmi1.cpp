/*
 * Switches a screen between two exclusive views. InitGame finds the clips and hides both views,
 * then each button shows one and hides the other, with its own sound. Restart returns to the state
 * with neither shown.
 */
#include "Codes/Set02/tanmi1.h"

#include <functional>

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    // The clips are kept as references and tested before each use, so a missing one only drops its
    // own part of the view.
    mc0 = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc0", "tanmi1"));
    mc1 = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc1", "tanmi1"));
    numMc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "numMc", "tanmi1"));
    HideBoth();
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.ShowOne(); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.ShowMany(); });
}

void tanmi1::ShowOne() {
    // Each click starts the animation again from frame 2, even while it is running.
    if (mc0) mc0->PlayFrom(2);
    if (numMc) numMc->SetVisible(true);
    if (mc1) mc1->SetVisible(false);
    common.PlayGameSd(true, Common::lbTanMi1, 1);
}

void tanmi1::ShowMany() {
    if (numMc) numMc->SetVisible(false);
    if (mc1) mc1->SetVisible(true);
    common.PlayGameSd(true, Common::lbTanMi1, 2);
}

void tanmi1::Restart() {
    common.PlayGameSd(false);
    HideBoth();
}

void tanmi1::HideBoth() const {
    if (numMc) numMc->SetVisible(false);
    if (mc1) mc1->SetVisible(false);
}

}  // namespace Codes::Set02
