// Slot filling whose pieces may take the slot's whole transform: with
// isMatrix a piece dropped on a turned, scaled slot takes that turn and
// scale, and a piece dropped beside every slot takes back its own. Check as
// Drag_Fill. A screen:
//   fill.Init("btnA", "mc", {2, 0, 3, 1}, *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragSlots.h"

namespace Pinwheel::Games {

class Drag_FillAdvanced : public DragSlots {
public:
    Drag_FillAdvanced() : DragSlots("Drag_FillAdvanced") {}

    // The key's length is the number of pieces and of slots.
    void Init(const std::string& btnName, const std::string& areaName, std::vector<int> ans,
              platform::Clip& contaienr, bool isMatrix = false);
    void Restart() override;
    bool Check() const;
    bool Check(const std::vector<int>& key) const;

    const DragPieces::List& Btns() const { return btns; }

protected:
    void PreparePiece(platform::Clip& piece, int index) override;
    void Snap(platform::Clip& piece, const platform::Clip& slot) override;
    void Miss(platform::Clip& piece) override;

private:
    std::vector<int> ans;
    bool isMatrix = false;
};

}  // namespace Pinwheel::Games
