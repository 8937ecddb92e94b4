// Content set 12, game 1: six link points in mirror pairs, btn0 with btn5,
// btn1 with btn4, btn2 with btn3.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set12 {

class game1 : public Pinwheel::Base {
public:
    static constexpr int points = 6;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set12
