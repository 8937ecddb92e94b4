// Content set 5, second exploration: building from a tray of forty pieces,
// one copy each. btn0 .. btn9 show the numbers 1 to 10 and are copied three
// times their tray size, the others at tray size; btnRotate turns the
// current copy a quarter turn clockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set05 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 40;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set05
