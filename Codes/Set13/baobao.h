// Content set 13, the little one's game: ten parts of a picture coloured
// from a red, a yellow and a blue crayon; btn0 and btn1 must be red, btn2
// and btn3 yellow, btn4 to btn9 blue.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set13 {

class baobao : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFE001, blue = 0x00A1E2;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set13
