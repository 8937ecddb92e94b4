// Content set 5, game 2: thirty-one pieces moved freely into four areas,
// which must hold 7, 6, 8 and 10 of them, so every piece is placed.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"

namespace Codes::Set05 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy_CountArea count;
};

}  // namespace Codes::Set05
