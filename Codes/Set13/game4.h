// Content set 13, game 4: five cards marked with the crayon color0 (picked
// up first); btn1 to btn3 must be marked (frame 2), btn0 and btn4 not.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set13 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 marks;
};

}  // namespace Codes::Set13
