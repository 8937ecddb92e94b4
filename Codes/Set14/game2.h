// Content set 14, game 2: fourteen shapes moved freely to make a picture;
// each click of btnRotate turns the shape released last by 30 degrees.
// Nothing is judged: Check does nothing, and the movie shows no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"

namespace Codes::Set14 {

class game2 : public Pinwheel::Base {
public:
    static constexpr double rotateStep = 30;

    game2();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy free;
};

}  // namespace Codes::Set14
