// Content set 24, second exploration: building with copies from a tray of
// 34 pieces. btn10 and btn11 yield eight copies each, every other piece
// one; btn0 .. btn7 carry the numbers 1 to 8 and are copied three times
// their size, the others one and a half times. Each click of btnRotate
// turns the current copy one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set24 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 34;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set24
