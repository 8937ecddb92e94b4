// Content set 19, first exploration: a click on btn0 plays the animation
// mc from its frame 2; Restart puts mc back on frame 1. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "platform/Ref.h"

namespace Codes::Set19 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void PlayAnimation() const;

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set19
