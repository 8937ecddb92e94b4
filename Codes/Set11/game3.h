// Content set 11, game 3, as game 3 of content set 2: three patches coloured
// from a red, a yellow and a blue palette button; the first must be yellow,
// the second red, the third blue.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set11 {

class game3 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;

    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set11
