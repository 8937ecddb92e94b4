// Content set 3, game 1: the numeral button btn hops when tapped (played
// from frame 2, frame 1 at rest), and of two patches btnA0 must be coloured
// red with the one palette button btnC0 while btnA1 stays uncoloured.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set03 {

class game1 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    platform::Ref<platform::Clip> btn;
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set03
