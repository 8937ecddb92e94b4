// Content set 24, game 4: sixteen toggle cards in two rows of eight that
// answer once the crayon color0 is picked up; exactly one card of btn0 ..
// btn7 and exactly one of btn8 .. btn15 must be marked.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_Switch_CountV2.h"

namespace Codes::Set24 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int perRow = 8;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_Switch_CountV2 firstRow;
    Pinwheel::Games::Click_Switch_CountV2 secondRow;
};

}  // namespace Codes::Set24
