// Content set 6, game 5: four pieces onto four slots, btn i onto area i.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set06 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set06
