/*
 * Lets a fixed set of pieces be dragged freely and put back. Setup records each start position
 * before any drag can change it, and each release first updates the rotator and then calls the
 * virtual Released. ResetPieces depends on those recorded positions, so it belongs after Setup.
 */
#include "Pinwheel/Games/DragFreePieces.h"

#include "Pinwheel/Common.h"
#include "platform/Debug.h"

namespace Pinwheel::Games {

void DragFreePieces::Setup(platform::Clip& holder, int btnCount, std::string_view btnName,
                           std::vector<double> scaleList, double rotateTri) {
    container = platform::Ref<platform::Clip>(holder);
    scales = std::move(scaleList);
    btns = DragPieces::Find(holder, btnName, btnCount, templateName);
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        DragPieces::RecordPos(*piece);
        DragPieces::MakeDraggable(*piece, life, DragPieces::Raise::No, [this](platform::Clip& released) {
            // Set before the hook runs, so an override of Released already sees this piece through
            // CrtBtn.
            rotator.SetCurrent(released);
            Released(released);
        });
    }
    rotator.Wire(holder, rotateTri, life);
}

void DragFreePieces::ResetPieces(Rotation rotation) {
    platform::Debug("restart Drag_Free_Copy");
    DragPieces::EndDragOf(btns);
    rotator.Clear();
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        // Only the first entry counts and it applies to every piece; with an empty list the pieces
        // keep their present scale.
        if (!scales.empty()) piece->SetScale(scales.front());
        if (rotation == Rotation::Reset) piece->SetRotation(0);
    }
    Common::ResetBtnPos(btns);
}

}  // namespace Pinwheel::Games
