/*
 * Hands the six rows to radio, which also judges them, and adds the crayon's lit ring on top with
 * listeners of its own.
 */
#include "Codes/Set02/baobao.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    color = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "color0", "baobao"));
    // One answer per button, 2 for the right choice: the first row reads 1, 1, 2, so btn2 is right
    // there, and btn3 in the next. Each row needs exactly one 2.
    radio.Init(18, "btn", 1, 2, {1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 2},
               {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}, {15, 16, 17}}, *this, color.Get());
    // Without the crayon the rows are still set up; just the ring is left out.
    if (!color) return;
    color->StopAt(1);
    platform::Ref<baobao> self(this);
    color->AddListener(platform::EventType::Press, [self](platform::Event&) {
        if (self) self->ShowMarkerHeld(true);
    });
    // A finger that slides off the crayon lets go of it too: otherwise the
    // ring would stay lit with nothing held.
    for (const char* letGo : {platform::EventType::Release, platform::EventType::Leave})
        color->AddListener(letGo, [self](platform::Event&) {
            if (self) self->ShowMarkerHeld(false);
        });
}

void baobao::ShowMarkerHeld(bool held) const {
    if (!color) return;
    // Frame 2 of the ring is the lit one, frame 1 the resting one.
    ClipList::ShowFrame(ClipList::FindOne(*color, "bg", "baobao"), held ? 2 : 1);
}

void baobao::Restart() { radio.Restart(); }

void baobao::Check() { ShowCheer(radio.Check()); }

}  // namespace Codes::Set02
