/*
 * Combines choice buttons and colour patches on the same twelve boxes. InitGame sets up both
 * exercises, looks up the clips SwitchTo works on and adds click listeners that change mode.
 * SwitchTo then decides which half answers clicks, and Check asks both halves plus Alike.
 */
#include "Codes/Set07/game4.h"

namespace Codes::Set07 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

void game4::InitGame() {
    // Unlike game1 and game3, no crayon is passed here: color0 is handled by this class, since it
    // also changes the mode.
    radio.Init(boxes, "btn", 1, 2, {1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 1},
               {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}, *this);
    // The -2 entries sit at 0, 1, 6 and 7, the same patches that Check compares through Alike.
    jump.InitGame("btnA", boxes, colours, {-2, -2, 1, 1, 1, 1, -2, -2, 1, 1, 1, 1}, *this, "btnC");
    choices = ClipList::Find(*this, "btn", 0, boxes, "game4");
    patches = ClipList::Find(*this, "btnA", 0, boxes, "game4");
    palette = ClipList::Find(*this, "btnC", 0, colours, "game4");
    color = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "color0", "game4"));

    // Added after Print_Jump's own handlers, so the colour is chosen first.
    platform::Ref<game4> self(this);
    for (const auto& button : palette)
        if (button)
            button->AddListener(platform::EventType::Click, [self](platform::Event&) {
                if (self) self->SwitchTo(Mode::Colouring);
            });
    if (color)
        color->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->SwitchTo(Mode::Marking);
        });
    // Must come after the lookups, because SwitchTo walks the clip lists.
    Restart();
}

void game4::Restart() {
    radio.Restart();
    jump.Restart();
    SwitchTo(Mode::Colouring);
}

void game4::SwitchTo(Mode mode) const {
    const bool colouring = mode == Mode::Colouring;
    for (int i = 0; i < boxes; ++i) {
        Common::SetMcEnable(ClipList::At(patches, i), colouring);
        Common::SetMcEnable(ClipList::At(choices, i), !colouring);
    }
    // Only marking resets the palette frames; when colouring starts, the button just clicked keeps
    // its frame.
    if (!colouring)
        for (const auto& button : palette) ClipList::ShowFrame(button.Get(), 1);
    ClipList::ShowFrame(color.Get(), colouring ? 1 : 2);
}

bool game4::Alike(int first, int second) const {
    return ClipList::FrameOf(ClipList::At(patches, first)) == ClipList::FrameOf(ClipList::At(patches, second));
}

void game4::Check() { ShowCheer(radio.Check() && jump.CheckV2() && Alike(0, 1) && Alike(6, 7)); }

}  // namespace Codes::Set07
