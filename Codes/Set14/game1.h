// Content set 14, game 1: nine parts coloured by frames from three crayons;
// btn0, btn6, btn7 and btn8 in colour 0, btn1, btn4 and btn5 in colour 1,
// btn2 and btn3 in colour 2.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set14 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set14
