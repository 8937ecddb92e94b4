// Content set 22, game 9: four toggle buttons that wait for the crayon
// color0; only btn3 must be marked.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Codes::Set22 {

class game9 : public Pinwheel::Base {
public:
    game9();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_SwitchV2 toggles;
};

}  // namespace Codes::Set22
