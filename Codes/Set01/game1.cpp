#include "Codes/Set01/game1.h"

#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Codes::Set01 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // Both templates drive the same six pieces: a press starts the drag in
    // both and lifts the piece to the top, a release snaps it onto a slot.
    fill.Init("btn", "mc", {0, 1, 2, 3, 4, 5}, *this);
    sort.InitGame("btn", "area", 3, {0, 0, 1, 1, 2, 2}, *this);
    areas = ClipList::Find(*this, "area", 0, 3, "game1");
    slots = ClipList::Find(*this, "mc", 0, 6, "game1");
}

void game1::Restart() {
    fill.Restart();
    ShowAreas(false);
}

void game1::Check() {
    ShowAreas(true);
    if (platform::Stage* stage = GetStage()) {
        // Owned by the screen, so the timer goes with it when the movie unloads.
        stage->SetTimeout(areasShownMs, *this, [self = platform::Ref<game1>(this)] {
            if (self) self->ShowAreas(false);
        });
    } else {
        platform::Debug("game1 " + MovieName() + ": not on the stage; the areas stay shown");
    }
    ShowCheer(sort.Check());
}

void game1::ShowAreas(bool shown) const {
    for (const auto& area : areas)
        if (area) area->SetVisible(shown);
    for (const auto& slot : slots)
        if (slot) slot->SetVisible(!shown);
}

}  // namespace Codes::Set01
