// Content set 14, second exploration: building from copies of thirteen tray
// pieces (btn6 and btn12 give two copies, btn7 four, the others one), every
// copy twice its tray size; each click of btnRotate turns the current copy
// by 15 degrees.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set14 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 13;
    static constexpr double rotateStep = 15;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set14
