// Content set 7, the little one's game: three groups to count, a number
// piece for each group's box (the pieces show 1, 3, 4 and 5; the boxes want
// 5, 4 and 1), and a drawing board beside them that nothing judges.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set07 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum fill;
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set07
