// Content set 9, the little one's game: ten patches coloured by frames from
// four palette buttons (color0 to color3). b0 wants colour 3, b8 colour 1,
// and the other eight stay uncoloured.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set09 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set09
