/*
 * Shows or hides four pictures together: both buttons and Restart go through Show, which sets
 * transparency and frame in one pass.
 */
#include "Codes/Set13/tanmi1.h"

namespace Codes::Set13 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    pictures = ClipList::Find(*this, "a", 1, 4, "tanmi1");
    // Needs the pictures found above; it gives the screen its hidden starting state.
    Restart();
    ClipList::OnClickOf(*this, "b1", "tanmi1", [](tanmi1& screen) { screen.Show(1, 2); });
    ClipList::OnClickOf(*this, "b2", "tanmi1", [](tanmi1& screen) { screen.Show(1, 1); });
}

void tanmi1::Restart() { Show(0, 1); }

// Show(1, 2) makes the pictures opaque on frame 2; Show(0, 1) hides them on frame 1.
void tanmi1::Show(double alpha, int frame) const {
    for (const auto& picture : pictures) {
        if (!picture) continue;
        picture->SetAlpha(alpha);
        ClipList::ShowFrame(picture.Get(), frame);
    }
}

}  // namespace Codes::Set13
