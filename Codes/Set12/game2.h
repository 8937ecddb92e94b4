// Content set 12, game 2: eleven link points, three of them hubs that take
// several links: btn4 from btn2, btn3 and btn8; btn5 from btn0 and btn9;
// btn6 from btn1 and btn7. btn10 is not judged, but a link to it fails its
// partner.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Multi.h"

namespace Codes::Set12 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Multi links;
};

}  // namespace Codes::Set12
