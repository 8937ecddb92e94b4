// Content set 6, first exploration: one picture mc of three frames and two
// buttons; btnT0 shows frame 2, btnT1 frame 3, Restart frame 1. The screen
// starts on the frame the movie gives mc.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set06 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Show(int frame) const;

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set06
