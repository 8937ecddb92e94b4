/*
 * Switches between a resting view, a number view and an animated view, built from three clips that
 * InitGame looks up and stores. Each view sets the state of all three clips, so the buttons can be
 * pressed in any order.
 */
#include "Codes/Set24/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    numMc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "numMc", "tanmi1"));
    eight = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "eight", "tanmi1"));
    newMc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "newMc", "tanmi1"));
    ShowFirstView();
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) { screen.ShowNumber(); });
    ClipList::OnClickOf(*this, "btnT1", "tanmi1", [](tanmi1& screen) { screen.PlayEight(); });
}

// The click handlers are attached in InitGame alone and stay in place here.
void tanmi1::Restart() {
    ShowFirstView();
    common.PlayGameSd(false);
}

void tanmi1::ShowFirstView() const {
    if (eight) eight->SetVisible(false);
    if (numMc) numMc->SetVisible(false);
    ClipList::ShowFrame(newMc.Get(), 1);
}

void tanmi1::ShowNumber() {
    if (eight) eight->SetVisible(false);
    if (numMc) numMc->SetVisible(true);
    // Puts the animation back on its resting frame in case btnT1 had set it playing.
    ClipList::ShowFrame(newMc.Get(), 1);
    common.PlayGameSd(true, Common::lbTanMi1, 1);
}

void tanmi1::PlayEight() {
    if (numMc) numMc->SetVisible(false);
    // Frame 1 is the resting picture, so playback starts just past it.
    if (newMc) newMc->PlayFrom(2);
    common.PlayGameSd(true, Common::lbTanMi1, 2);
    if (eight) eight->SetVisible(true);
}

}  // namespace Codes::Set24
