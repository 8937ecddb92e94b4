// Content set 11, first exploration: the animation mc, which a tap plays
// from frame 2 with its game sound. Restart shows frame 1 and stops the
// sound, the DJ sound of the Restart button with it.
#pragma once

#include "Pinwheel/Base.h"
#include "platform/Ref.h"

namespace Codes::Set11 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void PlayAnimation();

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set11
