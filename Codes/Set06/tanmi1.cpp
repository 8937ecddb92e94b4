/*
 * Shows one of three frames of a single clip; both buttons and Restart go through Show, which
 * reads the mc that InitGame looked up.
 */
#include "Codes/Set06/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = ClipList::FindOne(*this, "mc", "tanmi1");
    // The handler receives the screen as its argument, so it captures nothing.
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.Show(2); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.Show(3); });
}

void tanmi1::Restart() { Show(1); }

void tanmi1::Show(int frame) const { ClipList::ShowFrame(mc.Get(), frame); }

}  // namespace Codes::Set06
