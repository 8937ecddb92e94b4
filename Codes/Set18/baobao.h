// Content set 18, the little one's game: five pieces put in a row, btn0 on
// the left to btn4 on the right. There are no areas, so nothing snaps and
// the template judges nothing: Check reads the pieces' x and asks that each
// stands strictly right of the one before; their heights do not count.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Classify.h"

namespace Codes::Set18 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int pieces = 5;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Whether the pieces stand left to right, each x greater than the last.
    bool InARow() const;

    Pinwheel::Games::Drag_Classify sort;
};

}  // namespace Codes::Set18
