// Content set 3, game 2: four buttons btn0-btn3; tapping btn k shows frame
// k + 1 of the picture mc and plays the lesson's Game2_Sd(k + 1). Check is
// wired but judges nothing and shows no feedback.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set03 {

class game2 : public Pinwheel::Base {
public:
    static constexpr int buttons = 4;

    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override {}

private:
    void Show(int k);

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set03
