// Content set 9, game 2: three pieces and seven slots. area0 to area2 take
// btn0 to btn2; area3 to area6 are free and never judged.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill2.h"

namespace Codes::Set09 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill2 fill;
};

}  // namespace Codes::Set09
