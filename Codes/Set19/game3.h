// Content set 19, game 3: four pieces, mc i onto slot area i, and four
// pairs of choice buttons marked once the crayon color0 is picked up. The
// choices are judged only when every piece lies on its slot.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set19 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set19
