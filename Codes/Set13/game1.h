// Content set 13, game 1: join four dots into a square. The corners btn0 to
// btn3 (frame 1 normal, frame 2 chosen) answer only once the crayon color0
// has been picked up, which holds for the life of the screen. A tap chooses
// a corner (a second tap lets it go); a tap on a neighbour of the chosen
// corner shows the side between them (line0 joins corners 0 and 1, line1 1
// and 2, line2 2 and 3, line3 3 and 0); a tap on the opposite corner does
// nothing. Check wants all four sides.
#pragma once

#include <optional>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/ColorGate.h"

namespace Codes::Set13 {

class game1 : public Pinwheel::Base {
public:
    static constexpr int corners = 4;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

    // The side between two corners, or none when they are not neighbours.
    static std::optional<int> SideBetween(int a, int b);

private:
    void OnCorner(int k);
    void Choose(std::optional<int> corner);

    Pinwheel::Games::ClipList::Clips btns;
    Pinwheel::Games::ClipList::Clips lines;
    Pinwheel::Games::ColorGate gate;
    std::optional<int> chosen;
};

}  // namespace Codes::Set13
