// Content set 12, first exploration: four pieces dropped onto four slots,
// each onto the slot of its own number (btn i onto area i).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set12 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set12
