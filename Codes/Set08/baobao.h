// Content set 8, the little one's game: five cards, of which btn1 and btn2
// make the pair; each tap toggles a card's mark once the crayon color0 has
// been picked up.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set08 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 toggles;
};

}  // namespace Codes::Set08
