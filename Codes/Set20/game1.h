// Content set 20, game 1: ten link buttons joined in mirror pairs (btn0
// with btn9, btn1 with btn8 ... btn4 with btn5).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set20 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set20
