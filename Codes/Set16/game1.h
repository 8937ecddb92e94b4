// Content set 16, game 1: three puzzle pieces dropped into their places on
// the board, btn i onto area i. Games 2 and 3 are configured the same way,
// each with its own place in the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set16 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game1(Pinwheel::ScreenInfo info);

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set16
