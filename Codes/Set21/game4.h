// Content set 21, game 4: eight link points in mirror pairs, btn i with
// btn (7 - i).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set21 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int points = 8;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set21
