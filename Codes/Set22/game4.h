// Content set 22, game 4: six link points in mirror pairs, btn i with btn (5 - i).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set22 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int points = 6;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set22
