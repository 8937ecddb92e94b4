// Content set 13, second exploration: building shape pictures from copies
// of thirteen tray pieces (btn4, btn7 and btn8 give two copies each, the
// others one), every copy twice its tray size; each click of btnRotate
// turns the current copy by 45 degrees, and a pressed copy comes to the top.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set13 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 13;
    static constexpr double rotateStep = 45;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set13
