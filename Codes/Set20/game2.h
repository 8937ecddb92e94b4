// Content set 20, game 2: fifteen choice buttons in five rows of three,
// marked once the crayon color0 is picked up; the right marks are btn1,
// btn4, btn6, btn9 and btn13.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set20 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set20
