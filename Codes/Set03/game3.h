// Content set 3, game 3: colouring by frames. btn0 must stay uncoloured
// (frame 1) and btn1 may take either colour (frame 2 or 3); the two palette
// buttons are btnC0 and btnC1.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set03 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set03
