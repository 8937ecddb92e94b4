// Content set 11, the little one's game: thirteen patches coloured from a
// palette of five. Check has a rule of its own: the first eight patches must
// be coloured, in any colour, and the last five must stay white.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set11 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int patchCount = 13;
    static constexpr int colouredCount = 8;  // btn0 .. btn7; btn8 .. btn12 stay white
    static constexpr std::uint32_t white = 0xFFFFFF;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Whether every patch to colour carries a colour and every other one is white.
    bool TintsHold() const;

    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set11
