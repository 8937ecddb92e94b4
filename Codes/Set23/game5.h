// Content set 23, game 5: a rainbow of seven bands mc0 .. mc6 to colour in
// seven different colours of the palette btnC0 .. btnC6, a cloud mc7 that
// stays white and mc8 in any colour at all.
#pragma once

#include <cstdint>
#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set23 {

class game5 : public Pinwheel::Base {
public:
    static constexpr int bands = 7;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // The template's key holds; then the seven bands carry seven colours.
    bool IsRainbow() const;

    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set23
