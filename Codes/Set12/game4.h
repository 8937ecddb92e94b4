// Content set 12, game 4: six link points in pairs (btn0 with btn5, btn1
// with btn4, btn2 with btn3) that answer once the crayon color0 has been
// picked up.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single4.h"

namespace Codes::Set12 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single4 links;
};

}  // namespace Codes::Set12
