// Content set 9, second exploration: building from a tray of fifteen pieces,
// one copy each, copies twice their tray size; btn0 to btn6 carry the
// numbers 1 to 7. Each click of btnRotate turns the current copy one degree
// anticlockwise. New copies land on top of host. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi4.h"

namespace Codes::Set09 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 15;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi4 build;
};

}  // namespace Codes::Set09
