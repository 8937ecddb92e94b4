// Content set 14, the little one's game: seven shapes fitted into their
// outlines. A press drags a piece (keeping its offset, not raised); on
// release the first outline whose rectangle holds the piece's point
// decides: its own outline takes the piece exactly (position, size and
// turn), another outline leaves it as dropped, and empty ground gives it
// back its first size and turn where it lies. Check wants every piece
// exactly on its own outline.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DragPieces.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Codes::Set14 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int pieces = 7;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    void Dropped(platform::Clip& piece) const;
    // Piece key[i] lies exactly at outline i's x and y for every outline.
    bool EveryPieceOnItsOutline(const std::vector<int>& key) const;

    Pinwheel::Games::DragPieces::List btns;
    Pinwheel::Games::DragPieces::List areas;
    Pinwheel::Games::HandlerLife life;
};

}  // namespace Codes::Set14
