#include "Codes/Set16/baobao.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set16 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using Pinwheel::Games::DragPieces;

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    board.InitGame(pieceCount, "btn", pieceCount, *this, {}, rotateStep, true);
    areas = ClipList::Find(*this, "area", 0, pieceCount, "baobao");
}

void baobao::Restart() { board.Restart(); }

void baobao::Check() { ShowCheer(PiecesFit()); }

bool baobao::PiecesFit() const { return OnOwnAreas() && TurnsFit(); }

// A snap copies the area's x and y exactly, so only a piece snapped onto
// its own area is equal to it.
bool baobao::OnOwnAreas() const {
    for (int i = 0; i < pieceCount; ++i) {
        const platform::Clip* area = ClipList::At(areas, i);
        const platform::Clip* piece = DragPieces::At(board.Btns(), i);
        if (!area || !piece) {
            platform::Debug("baobao " + MovieName() + ": piece or area " + std::to_string(i) +
                            " is missing; the check fails");
            return false;
        }
        if (area->X() != piece->X() || area->Y() != piece->Y()) return false;
    }
    return true;
}

// Whole steps of 60 degrees keep rotations exact, so they compare with ==.
bool baobao::TurnsFit() const {
    const platform::Clip* upright = DragPieces::At(board.Btns(), 0);
    const platform::Clip* upsideDown = DragPieces::At(board.Btns(), 1);
    const platform::Clip* eitherWay = DragPieces::At(board.Btns(), 2);
    if (!upright || !upsideDown || !eitherWay) return false;
    if (upsideDown->Rotation() != 180) return false;
    if (upright->Rotation() != 0) return false;
    return eitherWay->Rotation() == 0 || eitherWay->Rotation() == 180;
}

}  // namespace Codes::Set16
