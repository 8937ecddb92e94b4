/*
 * Shows one clip on either of two frames and silences the stage at each change. InitGame has to
 * find the clip first, since both the click and Restart act on that stored reference.
 */
#include "Codes/Set09/tanmi1.h"

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

tanmi1::tanmi1()
    : Base({Common::lbTanMi1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnNext"}, "",
            Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    mc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc", "tanmi1"));
    ClipList::OnClickOf(*this, "btnT0", "tanmi1", [](tanmi1& screen) {
        screen.StopAllSounds();
        screen.ShowPicture(2);
    });
}

void tanmi1::Restart() {
    StopAllSounds();
    ShowPicture(1);
}

void tanmi1::ShowPicture(int frame) { ClipList::ShowFrame(mc.Get(), frame); }

void tanmi1::StopAllSounds() {
    // Audio is reached through the stage, so a screen not on it has nothing to stop.
    if (platform::Stage* stage = GetStage())
        stage->GetAudio().StopAll();
    else
        platform::Debug("tanmi1 " + MovieName() + ": not on the stage; no sound to stop");
}

}  // namespace Codes::Set09
