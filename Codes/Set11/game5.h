// Content set 11, game 5: four number pieces showing 1 to 4, dropped onto
// four slots; the slots must hold 4, 2, 3 and 1 in that order.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set11 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum num;
};

}  // namespace Codes::Set11
