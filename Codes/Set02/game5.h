// Content set 2, game 5: find the one and mark it with the crayon color0
// (picked up first): two buttons; btn0 must be marked, btn1 not (frame 2 unmarked, frame 1 marked).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set02 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 marks;
};

}  // namespace Codes::Set02
