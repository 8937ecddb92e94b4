/*
 * Holds the key as DragAnswer entries, so one-piece and several-piece keys go through the same
 * comparison in DragSlots.
 */
#include "Pinwheel/Games/Drag_Fill2.h"

namespace Pinwheel::Games {

void Drag_Fill2::Init(const std::string& btnName, const std::string& areaName, std::vector<DragAnswer> key,
                      platform::Clip& contaienr, int btnCount) {
    ans = std::move(key);
    const int slotCount = static_cast<int>(ans.size());
    // Only a negative btnCount falls back to the key's length; 0 asks for no pieces.
    Setup(contaienr, btnName, btnCount < 0 ? slotCount : btnCount, areaName, slotCount);
    Restart();
}

bool Drag_Fill2::Check() const { return CheckAnswers(ans); }

bool Drag_Fill2::Check(const std::vector<int>& key) const { return CheckAnswers(DragAnswer::FromIndexes(key)); }

bool Drag_Fill2::Check2() const { return CheckAnswers(ans); }

bool Drag_Fill2::Check2(const std::vector<std::vector<int>>& keys) const {
    // {{0, 2}, {}} accepts piece 0 or 2 on slot 0 and leaves slot 1 free.
    return CheckAnswers(DragAnswer::FromLists(keys));
}

}  // namespace Pinwheel::Games
