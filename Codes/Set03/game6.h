// Content set 3, game 6: link six pairs, btn0 with btn1, btn2 with btn3 ...
// btn10 with btn11. The last game of the set: no Next.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set03 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set03
