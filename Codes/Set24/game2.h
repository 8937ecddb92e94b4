// Content set 24, game 2: the number pieces 5 to 8 onto four slots that
// must read 7, 5, 6 and 8.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set24 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum num;
};

}  // namespace Codes::Set24
