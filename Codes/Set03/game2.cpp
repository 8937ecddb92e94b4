/*
 * Lets four buttons choose what one picture shows and which sound plays. A click goes from the
 * button's name to an index, then to Show; Restart stops the sound and goes back to frame 1.
 */
#include "Codes/Set03/game2.h"

#include <optional>

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game2::game2()
    : Base({Common::lbGame2, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame1,
            Common::lbGame3}) {}

void game2::InitGame() {
    mc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mc", "game2"));
    platform::Ref<game2> self(this);
    for (const auto& ref : ClipList::Find(*this, "btn", 0, buttons, "game2")) {
        platform::Clip* button = ref.Get();
        if (!button) continue;
        // The number after "btn" in the tapped button's name picks the frame and the sound.
        button->AddListener(platform::EventType::Click, [self, ref](platform::Event&) {
            // The listener can outlive the screen or the button, so both references are tested
            // first.
            if (!self || !ref) return;
            // Skipping the 3 letters of "btn" turns "btn2" into 2, hence frame 3 and sound 3; a
            // name without a number does nothing.
            if (std::optional<int> k = ClipList::IndexOf(*ref, 3, "game2")) self->Show(*k);
        });
    }
}

void game2::Show(int k) {
    ClipList::ShowFrame(mc.Get(), k + 1);
    common.PlayGameSd(true, Common::lbGame2, k + 1);
}

void game2::Restart() {
    common.PlayGameSd(false);
    ClipList::ShowFrame(mc.Get(), 1);
}

}  // namespace Codes::Set03
