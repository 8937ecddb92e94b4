// Content set 2, game 4: find the one and mark it with the crayon color0
// (picked up first): one button, which must be marked (frame 2 unmarked, frame 1 marked).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set02 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 marks;
};

}  // namespace Codes::Set02
