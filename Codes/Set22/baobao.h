// Content set 22, the further activity: four number pieces 3 to 6 onto the
// four number slots, which want 3, 4, 5 and 6.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set22 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set22
