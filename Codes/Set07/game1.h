// Content set 7, game 1: six groups to count, each with a number box
// (area0..area5 want 4, 2, 4, 2, 2, 1) filled from ten number pieces, and
// three pairs of groups in each of which one is marked with the crayon
// color0 (btnA0, btnA2 and btnA5 are the right choices).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set07 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum fill;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set07
