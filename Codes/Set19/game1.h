// Content set 19, game 1: four pieces dropped onto four slots, and four
// pairs of choice buttons marked once the crayon color0 is picked up. Check
// judges the choices first, then the slots against four accepted keys:
// mc0 and mc2 take btnA2 and btnA3 in either order, mc1 and mc3 take btnA0
// and btnA1 in either order.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Drag_FillAdvanced.h"

namespace Codes::Set19 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

    // The slot keys Check tries, in order; the first is the one given to Init.
    static const std::vector<std::vector<int>>& AcceptedKeys();

private:
    bool SlotsHold() const;

    Pinwheel::Games::Drag_FillAdvanced fill;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set19
