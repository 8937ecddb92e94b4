// Content set 10, the little one's game: eight points linked in pairs,
// btn0 with btn5, btn1 with btn4, btn2 with btn7 and btn3 with btn6.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set10 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set10
