// Content set 7, second exploration: building with copies from a tray of 50
// pieces, one copy each. btn0-9 carry the numbers 1 to 10 and are copied
// three times their size, the others at their own size. Each click of
// btnRotate turns the current copy one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set07 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 50;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set07
