// Content set 22, game 7: two patches coloured by frames from two palette
// buttons btnC0 and btnC1; btn0 wants colour 0 (frame 2) and btn1 colour 1
// (frame 3). Until a palette button is clicked the current colour is 0.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set22 {

class game7 : public Pinwheel::Base {
public:
    game7();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set22
