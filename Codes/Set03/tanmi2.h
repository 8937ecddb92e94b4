// Content set 3, second exploration: building from a tray of 23 pieces.
// btn0-9 carry the numbers 1 to 10 and are copied one and a half times their
// size; btn12 and btn13 yield ten copies each, btn20 two, every other piece
// one. Each click of btnRotate turns the current copy a quarter turn
// clockwise. No check.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set03 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 23;

    tanmi2();
    void InitGame() override;
    void Restart() override;
    // How many copies each tray piece yields.
    static std::vector<int> Limits();

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set03
