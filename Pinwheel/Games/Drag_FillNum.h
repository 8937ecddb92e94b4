// Number slots: each piece shows a number in its text child `txt`; Check
// writes into every slot's `txt` the number of the piece that covers the
// slot's point and compares the slots' texts with the key. A screen:
//   num.Init("btn", "area", {6, 7, 8, 9, 10}, {10, 7, 9, 8}, *this);
// With isTransform a snap gives the piece the slot's whole transform.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragLabel.h"
#include "Pinwheel/Games/DragSlots.h"

namespace Pinwheel::Games {

class Drag_FillNum : public DragSlots {
public:
    Drag_FillNum() : DragSlots("Drag_FillNum") {}

    // One piece per entry of btnNums; one slot per key entry.
    void Init(const std::string& btnName, const std::string& areaName, std::vector<DragLabel> btnNums,
              std::vector<DragLabel> ans, platform::Clip& contaienr, bool isTransform = false);
    void Restart() override;
    // With no key, the key given to Init. Slot i passes when its text, as
    // written by this check, equals the text of key[i]; the slots keep the
    // texts until the next check.
    bool Check();
    bool Check(const std::vector<DragLabel>& key);

    const DragPieces::List& Areas() const { return areas; }

protected:
    void PreparePiece(platform::Clip& piece, int index) override;
    void Snap(platform::Clip& piece, const platform::Clip& slot) override;
    void Miss(platform::Clip& piece) override;

private:
    void WriteSlotTexts();
    std::string TextOf(const platform::Clip& clip) const;

    std::vector<DragLabel> btnNums;
    std::vector<DragLabel> ans;
    bool isTransform = false;
};

}  // namespace Pinwheel::Games
