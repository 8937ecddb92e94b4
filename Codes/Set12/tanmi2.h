// Content set 12, second exploration: building from copies of five tray
// pieces, two copies each of the first three and four of the last two, all
// at twice their tray size; no check. Each click of btnRotate turns the
// current copy 45 degrees.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set12 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 5;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set12
