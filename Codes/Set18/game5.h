// Content set 18, game 5: two pieces and four slots in a row. area1 and
// area3 must each hold one of the two pieces, in either order; area0 and
// area2 are free. The template's own key ([0, 1, 2, 3]) names pieces btn2
// and btn3, which the screen does not have; it is kept as given and never
// judged (the template reads no piece past its two).
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill2.h"

namespace Codes::Set18 {

class game5 : public Pinwheel::Base {
public:
    static constexpr int pieces = 2;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill2 fill;
};

}  // namespace Codes::Set18
