// Content set 9, game 3: six number pieces showing 1 to 6, dropped onto
// six slots that must hold 6, 2, 4, 5, 1 and 3.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set09 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum num;
};

}  // namespace Codes::Set09
