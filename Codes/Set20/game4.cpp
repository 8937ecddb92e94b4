#include "Codes/Set20/game4.h"

namespace Codes::Set20 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev"},
            Common::lbGame3}) {}

void game4::InitGame() {
    // The colours of the two patches are free: the key is never asked.
    print.Init("btnB", 2, {cyan, grey}, {1, 1}, *this);
    lines = ClipList::Find(*this, "line", 1, dots - 1, "game4");
    const ClipList::Clips dotClips = ClipList::Find(*this, "btn", 0, dots, "game4");
    for (int number = 0; number < dots; ++number) {
        platform::Clip* dot = ClipList::At(dotClips, number);
        if (!dot) continue;
        dot->Extra().Set<int>("index", number);
        dot->AddListener(platform::EventType::Click, [self = platform::Ref<game4>(this), number](platform::Event&) {
            if (self) self->OnDot(number);
        });
    }
    Restart();
}

void game4::OnDot(int number) {
    if (number != counter) return;
    ++counter;
    // Dot K joined in turn shows line K (list entry K - 1); the first dot shows none.
    if (counter >= 2)
        if (platform::Clip* line = ClipList::At(lines, counter - 2)) line->SetVisible(true);
}

void game4::Restart() {
    counter = 0;
    for (const auto& line : lines)
        if (line) line->SetVisible(false);
    print.Restart();
}

void game4::Check() { ShowCheer(counter == dots); }

}  // namespace Codes::Set20
