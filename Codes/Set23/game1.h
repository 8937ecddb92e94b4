// Content set 23, game 1: four templates on one colouring screen, sharing
// the palette btnC0 / btnC1 (red, green). btn0 and btn1 are the judged
// patches (btn0 red, btn1 green); mc0 .. mc5 are coloured freely; Mc0 is a
// piece that can be moved anywhere and shows the frame of the current
// colour when tapped. The rotation step is passed as given, although the
// movie has no btnRotate.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"
#include "Pinwheel/Games/Print_Color.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set23 {

class game1 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color judged;
    Pinwheel::Games::Print_Color free;
    Pinwheel::Games::Drag_Free_NoCopy mover;
    Pinwheel::Games::Print_Jump frames;
};

}  // namespace Codes::Set23
