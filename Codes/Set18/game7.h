// Content set 18, game 7: six link points in mirror pairs, btn0 with btn5,
// btn1 with btn4, btn2 with btn3. The last game: there is no Next.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set18 {

class game7 : public Pinwheel::Base {
public:
    static constexpr int points = 6;

    game7();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set18
