/*
 * Turns a click on a numbered button into a sound request to the shared Common object, reading the
 * number from the button's name at each click.
 */
#include "Pinwheel/Games/Click_PlaySd.h"

#include "Pinwheel/Common.h"

namespace Pinwheel::Games {

void Click_PlaySd::Init(const std::string& name, int btnCount, const std::string& soundName,
                        platform::Clip& container) {
    // OnButton cuts this prefix off by its length: with "btnT", the button btnT2 gives 2 and asks
    // for sound 3.
    btnName = name;
    sdName = soundName;
    btns = ClipList::Find(container, btnName, 0, btnCount, "Click_PlaySd");
    ClipList::OnClick(btns, life, [this](platform::Clip& clicked) { OnButton(clicked); });
    Restart();
}

void Click_PlaySd::OnButton(const platform::Clip& btn) const {
    // The sound number comes from the name, so btnT0 plays sound 1.
    const std::optional<int> index = ClipList::IndexOf(btn, btnName.size(), "Click_PlaySd");
    if (!index) return;
    Common::getInstance().PlayGameSd(true, sdName, *index + 1);
}

void Click_PlaySd::Restart() { Common::getInstance().PlayGameSd(false); }

}  // namespace Pinwheel::Games
