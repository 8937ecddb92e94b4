// Content set 9, game 5: four number pieces showing 1, 2, 3 and 5, dropped
// onto four slots that must hold 3, 2, 1 and 5.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set09 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum num;
};

}  // namespace Codes::Set09
