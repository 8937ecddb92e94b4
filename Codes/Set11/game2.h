// Content set 11, game 2: ten patches coloured from a palette of five beside
// a drawing board with its own colours, thicknesses and pen. The patches'
// palette buttons are the screen's btnC0 .. btnC4; the board's are the
// btnC0 .. btnC3 inside mcColorBoard, so each template finds only its own.
// Nothing is judged.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set11 {

class game2 : public Pinwheel::Base {
public:
    static constexpr int patchCount = 10;

    game2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Print_Color print;
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set11
