// Content set 10, game 2: free drawing as in game 1, with the drawing at
// child index 10: above the movie's first ten children (page, caption and
// the desk under the board) and below the tools.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set10 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set10
