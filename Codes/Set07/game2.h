// Content set 7, game 2: two pairs of cards, one marked in each with the
// crayon color0; the right choices are btn1 and btn2.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set07 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set07
