/*
 * Switches between two views by changing only which of four pictures are visible. A click first
 * sets the view, then plays that view's animation and its game sound; Restart goes back to the
 * first view. InitGame must have filled pictures before any of this can show something.
 */
#include "Codes/Set22/tanmi1.h"

namespace Codes::Set22 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    pictures = ClipList::Find(*this, "mc", 0, 4, "tanmi1");
    // mc0 keeps what the movie gives it.
    Show(1, false);
    // Together with the hidden mc1 and mc3 this matches the first view, apart from mc0.
    Show(2, true);
    Show(3, false);
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.PlayFirst(); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.PlaySecond(); });
}

// A picture that was not found is skipped, so the rest of a view still switches.
void tanmi1::Show(int index, bool visible) const {
    if (platform::Clip* picture = ClipList::At(pictures, index)) picture->SetVisible(visible);
}

// Sets all four pictures rather than just the ones that differ, so the result does not depend on
// the view shown before.
void tanmi1::ShowFirstView() const {
    Show(0, true);
    Show(1, false);
    Show(2, true);
    Show(3, false);
}

void tanmi1::ShowSecondView() const {
    Show(0, false);
    Show(1, true);
    Show(2, false);
    Show(3, true);
}

void tanmi1::PlayFirst() {
    ShowFirstView();
    if (platform::Clip* story = ClipList::At(pictures, 0)) story->PlayFrom(1);
    // Game sounds count from 1 and pictures from 0, so mc0 goes with sound 1 and mc1 with sound 2.
    common.PlayGameSd(true, Common::lbTanMi1, 1);
}

void tanmi1::PlaySecond() {
    ShowSecondView();
    if (platform::Clip* story = ClipList::At(pictures, 1)) story->PlayFrom(1);
    common.PlayGameSd(true, Common::lbTanMi1, 2);
}

// The Restart button's own sound replaces any game sound.
void tanmi1::Restart() { ShowFirstView(); }

}  // namespace Codes::Set22
