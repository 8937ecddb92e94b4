// Content set 17, second exploration: a box of three shapes, one copy each,
// shown twice their tray size, to build a picture; no check. Each click of
// btnRotate turns the current copy by an eighth of a turn.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set17 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 3;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set17
