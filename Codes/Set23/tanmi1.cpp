/*
 * Switches one picture between views by hiding and showing clips that InitGame looks up once and
 * stores. The two button handlers and Restart all work on those stored clips and also start or
 * stop the game sound. A clip that was not found is passed over, so the rest of the view still
 * changes.
 */
#include "Codes/Set23/tanmi1.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    if (platform::Clip* mc = ClipList::FindOne(*this, "mc", "tanmi1")) drops = ClipList::Find(*mc, "r", 1, sixChildren, "tanmi1");
    rows = ClipList::Find(*this, "R", 1, sixChildren + 1, "tanmi1");
    num = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "num", "tanmi1"));
    // The lookups must be done by now, since the view is set through the stored clips.
    ShowFirstView();
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.ShowSix(); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.ShowSeventh(); });
}

// The handlers stay attached; only the view and the sound go back.
void tanmi1::Restart() {
    common.PlayGameSd(false);
    ShowFirstView();
}

void tanmi1::ShowFirstView() const {
    if (num) num->SetVisible(false);
    for (const auto& drop : drops)
        if (drop) drop->SetVisible(true);
    SetRowsVisible(sixChildren + 1, false);
}

void tanmi1::ShowSix() {
    if (num) num->SetVisible(true);
    for (const auto& drop : drops)
        if (drop) drop->SetVisible(false);
    SetRowsVisible(sixChildren, true);
    // The list starts at R1, so index 6 is R7; it is hidden in case btnT1 showed it earlier.
    if (platform::Clip* seventh = ClipList::At(rows, sixChildren)) seventh->SetVisible(false);
    common.PlayGameSd(true, Common::lbTanMi1, 1);
}

// Only num and R7 change here; the drops and R1 to R6 stay as the previous view left them.
void tanmi1::ShowSeventh() {
    if (num) num->SetVisible(false);
    if (platform::Clip* seventh = ClipList::At(rows, sixChildren)) seventh->SetVisible(true);
    common.PlayGameSd(true, Common::lbTanMi1, 2);
}

// R1 .. R<count>.
void tanmi1::SetRowsVisible(int count, bool visible) const {
    for (int i = 0; i < count; ++i)
        if (platform::Clip* row = ClipList::At(rows, i)) row->SetVisible(visible);
}

}  // namespace Codes::Set23
