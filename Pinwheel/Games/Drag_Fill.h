// Slot filling: the child drags pieces onto slots, and Check asks that slot
// i holds piece ans[i] (a negative entry leaves slot i free). A screen:
//   fill.Init("btn", "mc", {0, 1, 2, 3}, *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragSlots.h"

namespace Pinwheel::Games {

class Drag_Fill : public DragSlots {
public:
    Drag_Fill() : DragSlots("Drag_Fill") {}

    // btnCount -1 (any negative) means one piece per key entry; the key's
    // length is always the number of slots. Ends with Restart.
    void Init(const std::string& btnName, const std::string& areaName, std::vector<int> ans,
              platform::Clip& contaienr, int btnCount = -1);
    // With no key, the key given to Init.
    bool Check() const;
    bool Check(const std::vector<int>& key) const;

    const DragPieces::List& Btns() const { return btns; }

private:
    std::vector<int> ans;
};

}  // namespace Pinwheel::Games
