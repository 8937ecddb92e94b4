// Content set 2, second exploration: building with numbered copies from a
// tray of 47 pieces. btn0-8 carry the numbers 1 to 9 and are copied three
// times their size; btn9 and btn10 (counters) yield nine copies each, every
// other piece one. Each click of btnRotate turns the current copy a quarter
// turn clockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set02 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 47;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set02
