// Content set 12, the little one's game: nine pieces sorted into three
// areas by their drawn shape, btn0 .. btn2 into area0, btn3 .. btn5 into
// area1, btn6 .. btn8 into area2. A pressed piece comes to the top; Restart
// gives btn4 alone its first layer back (kept in its `deepth`).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_ClassifyV2.h"
#include "platform/Ref.h"

namespace Codes::Set12 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_ClassifyV2 sort;
    platform::Ref<platform::Clip> layered;  // btn4, the piece whose layer Restart restores
};

}  // namespace Codes::Set12
