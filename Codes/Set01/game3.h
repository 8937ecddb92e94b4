// Content set 1, game 3: four shapes, each dropped onto the place among the
// shapes like it (btn i onto area i; the places are slots named "area").
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set01 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set01
