// Content set 15, second exploration: building from a tray of 24 pieces.
// btn0 to btn9 carry the numbers 1 to 10 and give one copy each at twice
// their tray size; btn10 to btn23 give copies at tray size, one each except
// btn13 (six), btn14 to btn16 (three each) and btn17 (ten). Each click of
// btnRotate turns the current copy one degree anticlockwise; new copies land
// on top of host. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi4.h"

namespace Codes::Set15 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 24;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi4 build;
};

}  // namespace Codes::Set15
