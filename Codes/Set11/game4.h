// Content set 11, game 4: six toggle cards that answer once the crayon
// color0 has been picked up; btn1, btn2 and btn5 must be marked (frame 2),
// the others left unmarked.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set11 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 toggles;
};

}  // namespace Codes::Set11
