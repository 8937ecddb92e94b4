// Content set 9, game 6, the last of the chain: seven patches coloured by
// frames from btnC0 to btnC2. btn0 wants colour 1, btn2 colour 2, btn4
// colour 0; the other four stay uncoloured.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set09 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set09
