// Content set 12, game 3: as game 1, six link points in mirror pairs.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set12 {

class game3 : public Pinwheel::Base {
public:
    static constexpr int points = 6;

    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set12
