#include "Codes/Set24/game5.h"

#include <optional>

#include "Pinwheel/Games/DragPieces.h"

namespace Codes::Set24 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;
using Pinwheel::Games::DragPieces;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

void game5::InitGame() {
    pieces = ClipList::Find(*this, "btn", 0, pieceCount, "game5");
    targets = ClipList::Find(*this, "area", 0, pieceCount, "game5");
    platform::Ref<game5> self(this);
    for (int i = 0; i < pieceCount; ++i) {
        platform::Clip* piece = ClipList::At(pieces, i);
        if (!piece) continue;
        piece->Extra().Set<int>("index", i);
        DragPieces::RecordPos(*piece);
        // Every press adds a one-shot release handler: the first release
        // noticed on the piece ends the drag and judges the drop.
        DragPieces::MakeDraggable(*piece, life, DragPieces::Raise::No, [self](platform::Clip& dropped) {
            if (self) self->Dropped(dropped);
        });
    }
    Restart();
}

// The first target, in number order, under the piece's point decides: a
// target of another pair takes nothing, and no later target is tried.
void game5::Dropped(platform::Clip& piece) const {
    const std::optional<int> hit = DragPieces::FirstBoxHit(targets, DragPieces::PointOf(piece));
    if (!hit) return;
    const int index = piece.Extra().GetOr<int>("index", -1);
    if (index < 0 || !Allowed(index, *hit)) return;
    ClipList::ShowFrame(ClipList::At(targets, *hit), filledFrame);
    piece.SetVisible(false);
}

void game5::Restart() {
    for (const auto& piece : pieces) {
        if (!piece) continue;
        piece->SetPosition(piece->Extra().GetOr<platform::Point>("pos", {piece->X(), piece->Y()}));
        piece->SetVisible(true);
    }
    for (const auto& target : targets) ClipList::ShowFrame(target.Get(), emptyFrame);
}

// A target the movie lacks counts as empty, so the screen can never cheer
// without all five.
void game5::Check() {
    for (int i = 0; i < pieceCount; ++i)
        if (ClipList::FrameOf(ClipList::At(targets, i)) != filledFrame) {
            ShowCheer(false);
            return;
        }
    ShowCheer(true);
}

}  // namespace Codes::Set24
