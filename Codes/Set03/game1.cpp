/*
 * Combines a hopping button with a colouring task; Restart resets both, but only the colouring
 * counts in Check.
 */
#include "Codes/Set03/game1.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using Pinwheel::Games::Print_Color2;

game1::game1()
    : Base({Common::lbGame1, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "",
            Common::lbGame2}) {}

void game1::InitGame() {
    // The handler reads btn at click time, because the member is assigned only after OnClickOf
    // returns.
    btn = platform::Ref<platform::Clip>(ClipList::OnClickOf(*this, "btn", "game1", [](game1& screen) {
        if (screen.btn) screen.btn->PlayFrom(2);
    }));
    // The 0 is an index into the palette {red}, not a colour value.
    print.Init("btnA", 2, {red}, {0, Print_Color2::uncoloured}, *this);
}

void game1::Restart() {
    ClipList::ShowFrame(btn.Get(), 1);
    print.Restart();
}

void game1::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set03
