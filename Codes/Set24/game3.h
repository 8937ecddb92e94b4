// Content set 24, game 3: three patches from a palette of three. The movie
// shows no Check button: the screen does not wire btnCheck, and a button
// that answers nothing would puzzle a child. The rule it would judge by
// (btnA0 coloured in any colour, btnA1 and btnA2 left white) stays as the
// screen's Check, which no control reaches.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set24 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set24
