// Content set 18, second exploration: a box of ten things, one copy each,
// shown twice their tray size, to put in rows; no check. Each click of
// btnRotate turns the current copy by a quarter turn.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set18 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 10;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set18
