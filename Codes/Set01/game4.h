// Content set 1, game 4: seven patches coloured from a blue and a yellow
// palette button; four must be yellow, one blue, and two stay uncoloured.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set01 {

class game4 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t blue = 0x0000FF, yellow = 0xFFFF00;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set01
