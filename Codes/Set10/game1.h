// Content set 10, game 1: free drawing on the board with the colour and
// thickness buttons; nothing is judged. The drawing goes to child index 1,
// just above the page's background.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set10 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set10
