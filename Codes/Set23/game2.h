// Content set 23, game 2: four toggle cards that answer once the crayon
// color0 is picked up; btn2 and btn3 must be marked, btn0 and btn1 not.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set23 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 toggles;
};

}  // namespace Codes::Set23
