// Content set 9, game 4: 29 patches (btn0 to btn28) coloured from red,
// yellow and blue. btn5, btn19 and btn27 must be coloured, in any of the
// three, and every other patch must stay white. The movie's btn29 is a
// picture, not a patch: it takes no tint and ignores clicks.
#pragma once

#include <cstdint>
#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set09 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int patches = 29;
    static constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

    // The key as written for this screen: one entry per patch and one more,
    // which no patch stands behind.
    static const std::vector<int>& WrittenKey();

private:
    // The written key cut to the patches, with a debug line for what is left out.
    std::vector<int> KeyForPatches() const;

    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set09
