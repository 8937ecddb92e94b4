/*
 * Runs a linking screen on top of a shared link template: InitGame writes the numerals and hands
 * over the answer key, while Restart and Check pass straight to the template.
 */
#include "Codes/Set23/baobao.h"

#include <string>
#include <vector>

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"
#include "platform/Text.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

namespace {
// The numerals of btn0 .. btn4, whatever the movie holds.
const std::vector<std::string> numerals = {"3", "4", "5", "6", "7"};
}  // namespace

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    WriteNumerals();
    // Entry i names the partner of btn i, and each pair is entered from both ends: entry 0 is 8
    // and entry 8 is 0.
    links.Init("btn", {8, 9, 7, 6, 5, 4, 3, 2, 0, 1}, *this);
}

void baobao::WriteNumerals() const {
    const ClipList::Clips buttons = ClipList::Find(*this, "btn", 0, static_cast<int>(numerals.size()), "baobao");
    // The list may hold empty entries, so a missing button is skipped without shifting the
    // numerals of the buttons after it.
    for (std::size_t i = 0; i < buttons.size() && i < numerals.size(); ++i) {
        platform::Clip* button = buttons[i].Get();
        if (!button) continue;
        auto* txt = button->Child<platform::Text>("txt");
        if (!txt) {
            platform::Debug("baobao: no text \"txt\" in \"" + button->Name() + "\"; its numeral is not shown");
            continue;
        }
        txt->SetText(numerals[i]);
    }
}

// The numerals stay: only the links go.
void baobao::Restart() { links.InitState(); }

void baobao::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set23
