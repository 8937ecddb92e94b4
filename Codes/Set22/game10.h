// Content set 22, game 10, the last of the chain: ten link points in mirror
// pairs, btn i with btn (9 - i).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set22 {

class game10 : public Pinwheel::Base {
public:
    static constexpr int points = 10;

    game10();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set22
