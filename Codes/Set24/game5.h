// Content set 24, game 5: a drop-to-target game of its own. Five pieces,
// each dropped onto one of the targets of its pair (pieces 0 and 1 onto
// targets 0 or 1, 2 and 3 onto 2 or 3, piece 4 onto 4); an allowed drop
// fills the target (frame 2) and hides the piece, any other drop leaves the
// piece where it was released. Check cheers when every target is filled.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Codes::Set24 {

class game5 : public Pinwheel::Base {
public:
    static constexpr int pieceCount = 5;
    static constexpr int emptyFrame = 1, filledFrame = 2;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

    // Pieces and targets go in pairs by number: 0 and 1, 2 and 3, then 4.
    static bool Allowed(int piece, int target) { return piece / 2 == target / 2; }

private:
    void Dropped(platform::Clip& piece) const;

    Pinwheel::Games::ClipList::Clips pieces;
    Pinwheel::Games::ClipList::Clips targets;
    Pinwheel::Games::HandlerLife life;
};

}  // namespace Codes::Set24
