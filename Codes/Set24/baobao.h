// Content set 24, the further activity: four number pieces 5 to 8 dropped
// onto four number slots, which must read 5, 6, 7 and 8.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set24 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum num;
};

}  // namespace Codes::Set24
