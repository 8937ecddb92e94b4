// The shared machinery of the slot-filling templates (Drag_Fill, Drag_Fill2,
// Drag_FillNum, Drag_FillAdvanced): pieces dragged onto slots of the same
// container. A piece released with its point inside a slot's rectangle snaps
// onto the first such slot in index order; the templates differ in what a
// snap, a miss and a restart do to the piece, and in what they check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Pinwheel/Games/DragAnswer.h"
#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/DragPieces.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class DragSlots {
public:
    DragSlots(const DragSlots&) = delete;
    DragSlots& operator=(const DragSlots&) = delete;
    virtual ~DragSlots() = default;

    // Every piece back to where Init found it (its `pos`).
    virtual void Restart();

protected:
    explicit DragSlots(std::string templateName) : templateName(std::move(templateName)) {}

    // Finds pieces btnName + 0.. and slots areaName + 0.., prepares and
    // wires every piece. The templates' Init calls it, then Restart.
    void Setup(platform::Clip& container, std::string_view btnName, int pieceCount, std::string_view areaName,
               int slotCount);

    // Called for each piece found, in index order, before its `pos` is taken.
    virtual void PreparePiece(platform::Clip& piece, int index) {}
    // The piece was released with its point in the slot's rectangle.
    virtual void Snap(platform::Clip& piece, const platform::Clip& slot);
    // The piece was released outside every slot; it stays where it is.
    virtual void Miss(platform::Clip& piece) {}

    // Whether piece pieceIndex lies exactly on slot slotIndex (x and y equal);
    // false for an index with no piece or slot.
    bool Lies(int pieceIndex, std::size_t slotIndex) const;
    // Slot by slot in index order: a free entry passes, any other passes when
    // one of its pieces lies on the slot. A key with no entry for a slot
    // fails (with a debug line); entries beyond the slots are not read.
    bool CheckAnswers(const std::vector<DragAnswer>& key) const;

    const std::string& TemplateName() const { return templateName; }

    DragPieces::List btns;
    DragPieces::List areas;

private:
    void Released(platform::Clip& piece);

    std::string templateName;
    std::string areaPrefix;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
