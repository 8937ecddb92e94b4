// Content set 2, game 6: find the one and mark it with the crayon color0
// (picked up first): four buttons of which only btn2 must be marked (frame 1 unmarked, frame 2 marked).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set02 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 marks;
};

}  // namespace Codes::Set02
