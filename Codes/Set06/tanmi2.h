// Content set 6, second exploration: building from a tray of forty-one
// pieces. btn10 gives up to ten copies and btn17 up to two, every other
// piece one; btn0 .. btn9 show the numbers 1 to 10 and are copied twice
// their tray size, the others at tray size; btnRotate turns the current
// copy a quarter turn clockwise. No check.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

namespace Codes::Set06 {

class tanmi2 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 41;
    // One entry more than there are tray pieces: the last is never read.
    static const std::vector<int> limits;

    tanmi2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy_Tanmi3 build;
};

}  // namespace Codes::Set06
