// Content set 24, game 7: five link points; btn0 and btn3 must each be
// linked, and only with btn4; btn4 only with them; btn1 and btn2 are not
// judged. The chain ends here.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Multi.h"

namespace Codes::Set24 {

class game7 : public Pinwheel::Base {
public:
    game7();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Multi links;
};

}  // namespace Codes::Set24
