// Content set 21, second exploration: building from a tray of 43 pieces;
// pieces 0 to 39 give one copy each and pieces 40 to 42 ten each, copies at
// their tray size (no piece carries a text, so the scale 5 of labelled
// copies goes unused). Each click of btnRotate turns the current copy 90
// degrees, and a pressed copy comes to the top of host. No check.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set21 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 43;
    static constexpr int singlePieces = 40;  // the rest give ten copies each

    tanmi2();
    void InitGame() override;
    void Restart() override;

    static std::vector<int> Limits();

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set21
