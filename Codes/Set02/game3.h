// Content set 2, game 3: three patches coloured from a red, a yellow and a
// blue palette button: btn0 yellow, btn1 red, btn2 blue.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set02 {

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

}  // namespace Codes::Set02
