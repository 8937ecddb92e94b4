// Content set 5, game 1: free drawing on a board with four pens and four
// line widths; nothing is judged. The drawing goes in at child index 3 of
// the screen, above the page and below the tools.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set05 {

class game1 : public Pinwheel::Base {
public:
    static constexpr int boardIndex = 3;

    game1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set05
