// Content set 7, game 3: four groups to count, each with a number box
// (area0..area3 want 4, 5, 2, 3) filled from the number pieces 1 to 10,
// and two pairs of groups in each of which one is marked with the crayon
// color0 (btnA1 and btnA2 are the right choices).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set07 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum fill;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set07
