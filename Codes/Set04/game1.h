// Content set 4, game 1: free drawing on mcBoard with the colour board and
// the thickness buttons; the drawing group goes on top of the screen's
// children. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set04 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set04
