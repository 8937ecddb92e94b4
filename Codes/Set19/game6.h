// Content set 19, game 6: ten link buttons joined in mirror pairs (btn0
// with btn9, btn1 with btn8 ... btn4 with btn5). The last game: no Next.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set19 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set19
