/*
 * Swaps a button for a picture and back, with ShowPicture keeping just one of the two visible.
 */
#include "Codes/Set11/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set11 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart"}}) {}

void qingjing::InitGame() {
    picture = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc0", "qingjing"));
    // Hidden directly, since btn is not found yet.
    if (picture) picture->SetVisible(false);
    btn = platform::Ref<platform::Clip>(
        ClipList::OnClickOf(*this, "btn0", "qingjing", [](qingjing& screen) { screen.ShowPicture(true); }));
}

void qingjing::Restart() { ShowPicture(false); }

// Each clip is tested alone, so one still switches if the other is missing.
void qingjing::ShowPicture(bool shown) const {
    if (picture) picture->SetVisible(shown);
    if (btn) btn->SetVisible(!shown);
}

}  // namespace Codes::Set11
