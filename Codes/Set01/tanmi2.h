// Content set 1, second exploration: building groups from copies of twelve
// tray pieces, one copy each, shown twice their tray size; no check. Each
// click of btnRotate turns the current copy one degree anticlockwise.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set01 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 12;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set01
