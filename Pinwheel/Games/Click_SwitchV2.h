// Toggle buttons that wait for the colour clip: each click flips a button
// between its default and its jump frame, and Check asks that button i shows
// frame key[i]. Screens pass default 1 and jump 2, or the reverse:
//   toggles.Init(2, 1, {1, 2}, 2, *this, ClipByName("color0"));
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/ClickToggles.h"

namespace Pinwheel::Games {

class Click_SwitchV2 {
public:
    // Buttons btnName + 0 .. btnName + (btnCount - 1). Ends with Restart.
    void Init(int btnDefaultFrame, int btnJumpFrame, std::vector<int> ans, int btnCount, platform::Clip& container,
              platform::Clip* color, const std::string& btnName = "btn");
    void Restart() { toggles.Restart(); }
    // With no key, the ans given to Init. A key entry without a button fails.
    bool Check() const { return Check(ans); }
    bool Check(const std::vector<int>& key) const;

    const ClipList::Clips& Btns() const { return toggles.Btns(); }

private:
    std::vector<int> ans;
    ClickToggles toggles{"Click_SwitchV2"};
};

}  // namespace Pinwheel::Games
