// Content set 2, game 7: a picture of 24 patches coloured by frames from
// three palette buttons btnC0..btnC2 (frame 1 uncoloured, frames 2 to 4 the
// colours 0 to 2): btn0-8 colour 0, btn9-15 colour 2, btn16-23 colour 1.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set02 {

class game7 : public Pinwheel::Base {
public:
    game7();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set02
