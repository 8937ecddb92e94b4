/*
 * Runs two stepping-stone paths, of which at most one is switched on. A click on a picker goes
 * through SwitchTo, which sets both paths and both pickers together, so the look and the state
 * stay in step. InitGame and Restart end in SwitchOff, so the child has to choose a picker first.
 */
#include "Codes/Set06/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // The pickers are found first because the two Init calls below take them as arguments.
    picker1 = ClipList::FindOne(*this, "color1", "game1");
    picker0 = ClipList::FindOne(*this, "color0", "game1");
    path1.Init("btn", "line", "mc1", 11, 10, 1, 1, *this, picker1.Get());
    path2.Init("btn1_", "line1_", "mc2", 11, 10, 0, 0, *this, picker0.Get());
    platform::Ref<game1> self(this);
    if (picker0) {
        picker0->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->SwitchTo(false);
        });
    }
    if (picker1) {
        picker1->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->SwitchTo(true);
        });
    }
    SwitchOff();
}

void game1::Restart() {
    path1.Restart();
    path2.Restart();
    SwitchOff();
}

// Both paths must pass; when path1 fails, path2 is not asked.
void game1::Check() { ShowCheer(path1.Check() && path2.Check()); }

void game1::SwitchTo(bool firstPath) {
    path1.setColorSelected(firstPath);
    path2.setColorSelected(!firstPath);
    ShowPickers(firstPath, !firstPath);
}

void game1::SwitchOff() {
    path1.setColorSelected(false);
    path2.setColorSelected(false);
    ShowPickers(false, false);
}

// Only the look: no template reads the pickers' frames.
void game1::ShowPickers(bool firstOn, bool secondOn) const {
    // A picker with a single frame has no "on" look, so it is left as it is.
    if (platform::Clip* picker = picker1.Get(); picker && picker->TotalFrames() >= 2) picker->StopAt(firstOn ? 2 : 1);
    if (platform::Clip* picker = picker0.Get(); picker && picker->TotalFrames() >= 2) picker->StopAt(secondOn ? 2 : 1);
}

}  // namespace Codes::Set06
