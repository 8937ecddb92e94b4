// Content set 23, second exploration: building with copies from a tray of
// 42 pieces, one copy each. btn0 .. btn6 carry the numbers 1 to 7 and are
// copied three times their size, the others at their own size. Each click
// of btnRotate turns the current copy by 90 degrees. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set23 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 42;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set23
