// Content set 1, game 2: four pieces, each dropped onto the slot in the
// group where it belongs (btn i onto mc i).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set01 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set01
