// Content set 21, game 6, the last game: ten link points in neighbouring
// pairs, btn0 with btn1 ... btn8 with btn9.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set21 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set21
