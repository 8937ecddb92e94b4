/*
 * Each piece's transform is stored once, while Setup runs, and with isMatrix it is what Restart
 * puts back after Snap has replaced it with a slot's. Without isMatrix the class snaps and
 * restarts by position alone. Init sets the mode before its closing Restart, which reads it.
 */
#include "Pinwheel/Games/Drag_FillAdvanced.h"

#include "Pinwheel/Common.h"

namespace Pinwheel::Games {
namespace {
// Callers test for null: a piece with nothing stored keeps the transform it has.
const platform::Transform* OriMatrixOf(const platform::Clip& piece) {
    return piece.Extra().Get<platform::Transform>("oriMatrix");
}
}  // namespace

void Drag_FillAdvanced::Init(const std::string& btnName, const std::string& areaName, std::vector<int> key,
                             platform::Clip& contaienr, bool matrix) {
    ans = std::move(key);
    isMatrix = matrix;
    const int count = static_cast<int>(ans.size());
    Setup(contaienr, btnName, count, areaName, count);
    Restart();
}

// Kept as transform parts, so that turns and scales come back exactly.
void Drag_FillAdvanced::PreparePiece(platform::Clip& piece, int) {
    piece.Extra().Set<platform::Transform>("oriMatrix", piece.GetTransform());
}

void Drag_FillAdvanced::Snap(platform::Clip& piece, const platform::Clip& slot) {
    // The transform carries the slot's position as well, so this branch needs no separate move.
    if (isMatrix)
        piece.SetTransform(slot.GetTransform());
    else
        DragSlots::Snap(piece, slot);
}

// Its own turn and scale again, but where it was let go.
void Drag_FillAdvanced::Miss(platform::Clip& piece) {
    if (!isMatrix) return;
    const platform::Point released = DragPieces::PointOf(piece);
    if (const platform::Transform* ori = OriMatrixOf(piece)) piece.SetTransform(*ori);
    piece.SetX(released.x);
    piece.SetY(released.y);
}

void Drag_FillAdvanced::Restart() {
    DragPieces::EndDragOf(btns);
    if (!isMatrix) {
        Common::ResetBtnPos(btns);
        return;
    }
    // The stored transform includes the start position, so `pos` is not needed here.
    for (const auto& piece : btns)
        if (piece)
            if (const platform::Transform* ori = OriMatrixOf(*piece)) piece->SetTransform(*ori);
}

bool Drag_FillAdvanced::Check() const { return Check(ans); }

// Only x and y are compared, so a piece's turn and scale do not affect the result, with isMatrix
// or without.
bool Drag_FillAdvanced::Check(const std::vector<int>& key) const {
    return CheckAnswers(DragAnswer::FromIndexes(key));
}

}  // namespace Pinwheel::Games
