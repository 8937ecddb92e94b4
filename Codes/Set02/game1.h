// Content set 2, game 1: two patches coloured from a red and a yellow
// palette button, and two rows of nine in each of which exactly one must be
// marked (with the crayon color0, picked up first).
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_Switch_CountV2.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set02 {

class game1 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color print;
    Pinwheel::Games::Click_Switch_CountV2 firstRow;
    Pinwheel::Games::Click_Switch_CountV2 secondRow;
};

}  // namespace Codes::Set02
