// Content set 19, second exploration: building from a tray of seventeen
// pieces, btn0-btn14 one copy each, btn15 and btn16 five each, copies at
// scale 1; a pressed copy comes to the top of host, and each btnRotate
// click turns the current copy one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set19 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 17;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set19
