// Content set 21, the further activity: four number pieces 5, 6, 7 and 9
// onto the four number slots, which want them in that order.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set21 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set21
