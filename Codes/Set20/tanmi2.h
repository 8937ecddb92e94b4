// Content set 20, second exploration: building from a tray of ten pieces,
// one copy each at scale 1; each btnRotate click turns the current copy
// one degree anticlockwise. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set20 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 10;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set20
