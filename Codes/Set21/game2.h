// Content set 21, game 2: five link points; btn0 must be linked with btn4,
// and btn1 to btn3 are not judged (any links among them are accepted).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set21 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set21
