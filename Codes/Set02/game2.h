// Content set 2, game 2: six pieces, each dropped onto the slot that shows
// its shadow (btn i onto area i; the places are slots named "area").
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set02 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set02
