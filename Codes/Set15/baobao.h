// Content set 15, the little one's game: sixteen patches coloured from a
// palette of red, yellow and blue. btn0 to btn2 must be red, btn3 and btn4
// yellow, and btn5 to btn15 must stay white.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set15 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int patchCount = 16;
    static constexpr std::uint32_t red = 0xCC0000, yellow = 0xFFCC33, blue = 0x6699FF;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set15
