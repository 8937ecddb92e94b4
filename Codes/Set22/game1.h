// Content set 22, game 1: two patches coloured from a red and a yellow
// palette button; btn0 wants yellow and btn1 red.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set22 {

class game1 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set22
