// Content set 8, game 1: ten link points in two columns, linked in pairs:
// btn0 with btn7, btn2 with btn8, btn3 with btn5 and btn4 with btn6. btn1
// and btn9 are not judged.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set08 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set08
