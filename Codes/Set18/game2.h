// Content set 18, game 2: six rows, each with two cards to choose from; the
// right marks are btn0, btn3, btn5, btn7, btn9 and btn10. The cards answer
// once the crayon color0 has been picked up.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set18 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set18
