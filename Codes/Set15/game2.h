// Content set 15, game 2: three pieces dropped onto three slots, btn i onto
// area i. The movie's mc4 is a picture the screen leaves alone. Game 4 is
// the same game further along the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set15 {

class game2 : public Pinwheel::Base {
public:
    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    // For the screens configured as this one, with their own place in the chain.
    explicit game2(Pinwheel::ScreenInfo info);

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set15
