// Content set 9, game 1: fourteen points linked in mirror pairs (btn0 with
// btn13, btn1 with btn12 ... btn6 with btn7), and two pieces, btnA0 and
// btnA1, dropped onto their slots areaA0 and areaA1. Check asks for both.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set09 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set09
