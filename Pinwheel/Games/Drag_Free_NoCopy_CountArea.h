// Counting into areas: the child moves pieces freely, and Check asks that
// area i holds exactly ans[i] pieces, a piece counting in every area whose
// rectangle holds its point. A screen:
//   count.InitGame("mc", "area", 11, 4, {1, 3, 2, 5}, *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/DragPieces.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class Drag_Free_NoCopy_CountArea {
public:
    Drag_Free_NoCopy_CountArea() = default;
    Drag_Free_NoCopy_CountArea(const Drag_Free_NoCopy_CountArea&) = delete;
    Drag_Free_NoCopy_CountArea& operator=(const Drag_Free_NoCopy_CountArea&) = delete;

    // isSetTop brings a pressed piece to the top. Ends with Restart.
    void InitGame(const std::string& btnName, const std::string& areaName, int btnCount, int areaCount,
                  std::vector<int> ans, platform::Clip& container, bool isSetTop = false);
    // Positions only; stacking, rotation and scale stay.
    void Restart();
    // Writes the counts and the key; a key with no entry for an area fails.
    bool Check() const;

    const DragPieces::List& Btns() const { return btns; }
    const DragPieces::List& Areas() const { return areas; }

private:
    std::vector<int> Counts() const;

    DragPieces::List btns;
    DragPieces::List areas;
    std::vector<int> ans;
    std::string areaName;
    platform::Ref<platform::Clip> container;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
