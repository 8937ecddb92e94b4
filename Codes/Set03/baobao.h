// Content set 3, the further activity: four pictures onto their shadows
// (mc i onto Area i) and, beside each, the number of things in its group
// (numerals 6 to 10 onto area0-3, which want 10, 7, 9 and 8; 6 is left over).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set03 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill pictures;
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set03
