/*
 * Fits dragged pieces into outlines. InitGame stores each piece's index and first transform on the
 * piece itself; Dropped uses them to snap or restore it, and Restart to put it back. Check looks
 * only at the final positions, not at how the pieces got there.
 */
#include "Codes/Set14/baobao.h"

#include <optional>

#include "platform/Debug.h"

namespace Codes::Set14 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::DragPieces;

namespace {
// Outline i takes piece key[i].
const std::vector<int> everyPieceItsOwn = {0, 1, 2, 3, 4, 5, 6};
}  // namespace

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    btns = DragPieces::Find(*this, "btn", pieces, "baobao");
    areas = DragPieces::Find(*this, "area", pieces, "baobao");
    platform::Ref<baobao> self(this);
    for (int i = 0; i < pieces; ++i) {
        platform::Clip* piece = DragPieces::At(btns, i);
        if (!piece) continue;
        DragPieces::RecordPos(*piece);
        // Must be taken before any drag or snap changes the piece, since Dropped and Restart both
        // treat it as the original.
        piece->Extra().Set("oriTrans", piece->GetTransform());
        piece->Extra().Set("index", i);
        DragPieces::MakeDraggable(*piece, life, DragPieces::Raise::No, [self](platform::Clip& released) {
            if (self) self->Dropped(released);
        });
    }
    Restart();
}

void baobao::Dropped(platform::Clip& piece) const {
    // The fallback -1 equals no outline index, so a piece without an index never snaps.
    const int own = piece.Extra().GetOr("index", -1);
    // Where outlines overlap, the first one in the list decides, even if the piece's own outline
    // also holds the point.
    const std::optional<int> hit = DragPieces::FirstBoxHit(areas, DragPieces::PointOf(piece));
    if (hit && *hit == own) {
        // Copies the outline's whole transform, which makes the exact comparison of x and y in
        // EveryPieceOnItsOutline succeed.
        piece.SetTransform(DragPieces::At(areas, *hit)->GetTransform());
    } else if (!hit) {
        // Its first size and turn, where it was dropped.
        if (const platform::Transform* first = piece.Extra().Get<platform::Transform>("oriTrans")) {
            // Works on a copy, so the recorded transform stays intact. A piece first at (100, 50)
            // and dropped at (300, 200) regains its size and turn but stays at (300, 200).
            platform::Transform back = *first;
            back.x = piece.X();
            back.y = piece.Y();
            piece.SetTransform(back);
        }
    }
    // On another piece's outline it stays as dropped.
}

void baobao::Restart() {
    // Position alone is not enough: a snapped piece has also taken its outline's size and turn,
    // which the loop below undoes.
    Common::ResetBtnPos(btns);
    for (const auto& piece : btns)
        if (piece)
            if (const platform::Transform* first = piece->Extra().Get<platform::Transform>("oriTrans"))
                piece->SetTransform(*first);
}

// Stops at the first failure. A missing outline, piece or key entry is logged and counts as not
// solved.
bool baobao::EveryPieceOnItsOutline(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const platform::Clip* outline = DragPieces::At(areas, i);
        const platform::Clip* piece = i < key.size() ? DragPieces::At(btns, key[i]) : nullptr;
        if (!outline || !piece) {
            platform::Debug("baobao " + MovieName() + ": outline " + std::to_string(i) + " has no piece to judge");
            return false;
        }
        // Exact equality is meant here: a piece merely dropped close to its outline does not
        // count.
        if (piece->X() != outline->X() || piece->Y() != outline->Y()) return false;
    }
    return true;
}

void baobao::Check() { ShowCheer(EveryPieceOnItsOutline(everyPieceItsOwn)); }

}  // namespace Codes::Set14
