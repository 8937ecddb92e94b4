/*
 * Drags pieces onto slots and checks the result against a key. Setup wires the pieces; a release
 * goes to Released, which snaps the piece to the first slot hit or hands it to Miss. No record is
 * kept of which piece lies where: CheckAnswers works it out from the positions alone.
 */
#include "Pinwheel/Games/DragSlots.h"

#include "Pinwheel/Common.h"
#include "platform/Debug.h"

namespace Pinwheel::Games {

void DragSlots::Setup(platform::Clip& container, std::string_view btnName, int pieceCount, std::string_view areaName,
                      int slotCount) {
    areaPrefix = areaName;
    btns = DragPieces::Find(container, btnName, pieceCount, templateName);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        platform::Clip* piece = btns[i].Get();
        if (!piece) continue;
        // Runs before RecordPos, so a position set there becomes the one recorded for the piece.
        PreparePiece(*piece, static_cast<int>(i));
        DragPieces::RecordPos(*piece);
        DragPieces::MakeDraggable(*piece, life, DragPieces::Raise::No,
                                  [this](platform::Clip& released) { Released(released); });
    }
    areas = DragPieces::Find(container, areaName, slotCount, templateName);
}

void DragSlots::Restart() {
    DragPieces::EndDragOf(btns);
    Common::ResetBtnPos(btns);
}

void DragSlots::Snap(platform::Clip& piece, const platform::Clip& slot) {
    // The slot's own coordinates are copied unchanged, which is what lets Lies compare with == and
    // no tolerance.
    piece.SetX(slot.X());
    piece.SetY(slot.Y());
}

void DragSlots::Released(platform::Clip& piece) {
    // FirstBoxHit returns only entries that are not null, so the slot can be dereferenced
    // directly.
    if (auto slot = DragPieces::FirstBoxHit(areas, DragPieces::PointOf(piece)))
        Snap(piece, *areas[static_cast<std::size_t>(*slot)].Get());
    else
        Miss(piece);
}

bool DragSlots::Lies(int pieceIndex, std::size_t slotIndex) const {
    const platform::Clip* piece = DragPieces::At(btns, pieceIndex);
    const platform::Clip* slot = DragPieces::At(areas, slotIndex);
    return piece && slot && piece->X() == slot->X() && piece->Y() == slot->Y();
}

bool DragSlots::CheckAnswers(const std::vector<DragAnswer>& key) const {
    // The slots set the length: each needs a key entry, even a free one, and surplus entries are
    // ignored. For two slots {0, -1} passes once piece 0 lies on slot 0, whatever lies on slot 1.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (i >= key.size()) {
            platform::Debug(templateName + ": the key has no entry for slot " + areaPrefix + std::to_string(i) +
                            "; the check fails");
            return false;
        }
        if (key[i].IsFree()) continue;
        bool held = false;
        // Goes through the whole list even after a match, so every index without a piece gets its
        // debug line.
        for (int piece : key[i].Pieces()) {
            if (!DragPieces::At(btns, piece))
                platform::Debug(templateName + ": the key names piece " + std::to_string(piece) + " for slot " +
                                areaPrefix + std::to_string(i) + ", and there is no such piece");
            held = held || Lies(piece, i);
        }
        if (!held) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
