// Content set 10, second exploration: building from a tray of three
// pieces, one copy each, copies three times their tray size. Each click of
// btnRotate turns the current copy 45 degrees clockwise, and pressing a
// copy brings it to the top of host. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set10 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 3;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set10
