// Content set 4, game 2: eleven pieces mc0-mc10 moved freely into four
// areas that must hold 1, 3, 2 and 5 of them, so every piece is placed.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"

namespace Codes::Set04 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy_CountArea count;
};

}  // namespace Codes::Set04
