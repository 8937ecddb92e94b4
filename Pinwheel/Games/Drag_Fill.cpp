/*
 * Turns a plain index key into DragAnswer entries and leaves the finding, snapping and comparing
 * to DragSlots.
 */
#include "Pinwheel/Games/Drag_Fill.h"

namespace Pinwheel::Games {

void Drag_Fill::Init(const std::string& btnName, const std::string& areaName, std::vector<int> key,
                     platform::Clip& contaienr, int btnCount) {
    ans = std::move(key);
    const int slotCount = static_cast<int>(ans.size());
    // {0, 1, 2} with btnCount 5 gives three slots and five pieces, two of them spare.
    Setup(contaienr, btnName, btnCount < 0 ? slotCount : btnCount, areaName, slotCount);
    Restart();
}

bool Drag_Fill::Check() const { return Check(ans); }

bool Drag_Fill::Check(const std::vector<int>& key) const { return CheckAnswers(DragAnswer::FromIndexes(key)); }

}  // namespace Pinwheel::Games
