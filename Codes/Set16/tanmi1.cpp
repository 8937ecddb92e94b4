/*
 * Switches between one whole picture and its parts by visibility alone, all held in one list where
 * index 0 is the whole.
 */
#include "Codes/Set16/tanmi1.h"

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    pictures = ClipList::Find(*this, "btn", 0, pictureCount, "tanmi1");
    // Only the whole is hidden here; the parts keep the visibility they already have.
    if (platform::Clip* whole = ClipList::At(pictures, 0)) whole->SetVisible(false);
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.ShowWhole(true); });
}

void tanmi1::Restart() { ShowWhole(false); }

void tanmi1::ShowWhole(bool whole) const {
    // The parts always get the opposite of index 0, and missing clips are skipped.
    for (int i = 0; i < pictureCount; ++i)
        if (platform::Clip* picture = ClipList::At(pictures, i)) picture->SetVisible(i == 0 ? whole : !whole);
}

}  // namespace Codes::Set16
