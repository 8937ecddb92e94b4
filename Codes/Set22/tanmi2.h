// Content set 22, second exploration: building from a tray of 30 pieces,
// one copy each. btn0 to btn5 show the numbers 1 to 6 and are copied three
// times their size, the others at their tray size. Each click of btnRotate
// turns the current copy 90 degrees. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set22 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 30;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set22
