// Content set 4, second exploration: building from a tray of 20 pieces, one
// copy each. btn0-4 carry the numbers 1 to 5 and are copied three times
// their size, the others at their own size. Each click of btnRotate turns
// the current copy one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set04 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 20;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set04
