// Content set 6, game 6: one figure mc1 on ten stepping stones btn1 ..
// btn10, which answer only once the crayon color0 has been picked up (and
// still after Restart); every stone, btn10 too, shows its segment line1 ..
// line10. Check asks that mc1 stands on btn10.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_GuoHeV2.h"

namespace Codes::Set06 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_GuoHeV2 path;
};

}  // namespace Codes::Set06
