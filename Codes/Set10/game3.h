// Content set 10, game 3, the last of the chain: eight toggle buttons that
// answer only once the crayon color0 has been picked up. They start on
// frame 2 and flip between 2 and 1; btn0 to btn3, btn5 and btn6 must show
// frame 1, btn4 and btn7 frame 2.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set10 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 toggles;
};

}  // namespace Codes::Set10
