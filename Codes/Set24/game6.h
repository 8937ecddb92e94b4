// Content set 24, game 6: three rows, each with a choice of three cards and
// eight patches. The right marks are btnA1, btnA5 and btnA8; then the rows
// of patches btn0 .. btn7, btn8 .. btn15 and btn16 .. btn23 must hold
// exactly 7, 6 and 8 coloured patches, in any colours.
#pragma once

#include <array>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set24 {

class game6 : public Pinwheel::Base {
public:
    static constexpr int patchesPerRun = 8;
    static constexpr std::array<int, 3> wantedCounts = {7, 6, 8};

    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Patches of run r (btn 8r .. btn 8r + 7) coloured since the last Restart.
    int ColouredIn(int run) const;

    Pinwheel::Games::Print_Color print;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set24
