// Content set 11, second exploration: building a picture from copies of
// four tray pieces, one copy each at three times their tray size; no check.
// Each click of btnRotate turns the current copy 45 degrees, and a pressed
// copy comes to the top of host.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set11 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 4;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set11
