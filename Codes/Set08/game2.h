// Content set 8, game 2: three rows of five cards, one marked in each with
// the crayon color0; the right choices are btn3, btn6 and btn12.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set08 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set08
