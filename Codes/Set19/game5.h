// Content set 19, game 5: three patches coloured from a red, a yellow and a
// blue palette button: btn0 red, btn1 yellow, btn2 blue.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set19 {

class game5 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set19
