// Content set 6, game 7: ten number pieces (2, 2, 3, ..., 10) onto ten
// number slots that must read 10, 8, 6, 4, 2 and 9, 7, 5, 3, 2; either 2
// serves in either place that asks for 2.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set06 {

class game7 : public Pinwheel::Base {
public:
    game7();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set06
