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
    btn = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "btn", "game1"));
    if (btn)
        btn->AddListener(platform::EventType::Click, [self = platform::Ref<game1>(this)](platform::Event&) {
            if (self && self->btn) self->btn->PlayFrom(2);
        });
    print.Init("btnA", 2, {red}, {0, Print_Color2::uncoloured}, *this);
}

void game1::Restart() {
    ClipList::ShowFrame(btn.Get(), 1);
    print.Restart();
}

void game1::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set03
