// Slot filling with a second check: Check2 lets a slot accept any of several
// pieces. The key given to Init may be written either way,
//   fill.Init("btn", "area", {0, 1, 2, 3}, *this, 2);
//   fill.Init("btn", "area", {{0}, {1}, {2}, {}, {}, {}, {}}, *this, 3);
// and both Check and Check2 read it as "the pieces each slot accepts".
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragAnswer.h"
#include "Pinwheel/Games/DragSlots.h"

namespace Pinwheel::Games {

class Drag_Fill2 : public DragSlots {
public:
    Drag_Fill2() : DragSlots("Drag_Fill2") {}

    void Init(const std::string& btnName, const std::string& areaName, std::vector<DragAnswer> ans,
              platform::Clip& contaienr, int btnCount = -1);
    // Slot i holds piece key[i]; negative entries are free.
    bool Check() const;
    bool Check(const std::vector<int>& key) const;
    // Slot i holds one of the pieces of keys[i]; an empty list is free.
    bool Check2() const;
    bool Check2(const std::vector<std::vector<int>>& keys) const;

    const DragPieces::List& Btns() const { return btns; }
    const DragPieces::List& Areas() const { return areas; }

private:
    std::vector<DragAnswer> ans;
};

}  // namespace Pinwheel::Games
