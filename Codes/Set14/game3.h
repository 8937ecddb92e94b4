// Content set 14, game 3: nine cards marked with the crayon color0 (picked
// up first); btn2, btn3 and btn6 must be marked (frame 2), the others not.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set14 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 marks;
};

}  // namespace Codes::Set14
