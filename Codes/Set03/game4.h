// Content set 3, game 4: nine numerals 2 to 10 (btn0-btn8) onto the nine
// number slots area0-area8, which want 9, 4, 10, 8, 3, 2, 7, 5 and 6.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set03 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set03
