// Content set 8, game 3: twelve pictures coloured by frames from the palette
// btnC0..btnC2; btn2, btn5 and btn11 must be coloured, in any colours, and
// every other picture must stay uncoloured.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set08 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set08
