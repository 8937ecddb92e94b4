// Content set 14, first exploration: four buttons, each showing its own
// frame of the picture mc and telling its game sound (button k: frame
// k + 2, sound k + 1). Restart shows frame 1 and stops the current sound,
// the Restart button's own DJ sound included, so a Restart is silent.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set14 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int buttons = 4;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Show(int k);

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set14
