// Content set 16, second exploration: building from a tray of eight
// pieces, one copy each at twice their tray size. Each click of btnRotate
// turns the current copy 45 degrees, and a pressed copy comes to the top
// of host. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set16 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 8;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set16
