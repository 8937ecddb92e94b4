// Content set 8, game 4: four rows of three cards, one marked in each with
// the crayon color0; the right choices are btn1, btn4, btn8 and btn9.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set08 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set08
