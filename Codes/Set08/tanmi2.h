// Content set 8, second exploration: building with copies from a tray of 15
// pieces, one copy each, every copy twice its size and on top of the copies
// before it. btn0-4 carry the numbers 1 to 5. Each click of btnRotate turns
// the current copy one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi4.h"

namespace Codes::Set08 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 15;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi4 build;
};

}  // namespace Codes::Set08
