// Content set 13, game 2: four parts of a picture, each to be coloured in
// any of four colours; Check wants every part coloured.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set13 {

class game2 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xE60027, yellow = 0xFFFF00, green = 0x94DD2F, orange = 0xFC9812;

    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set13
