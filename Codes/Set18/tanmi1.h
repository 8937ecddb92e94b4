// Content set 18, first exploration: btn0 plays the animation bang1 from
// its frame 1, btn1 plays bang3 from its frame 1. Restart does nothing
// beyond the DJ sound of the Restart button.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set18 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;

private:
    // A click on the button plays the animation from its first frame.
    void PlayOnClick(const char* button, const char* animation);
};

}  // namespace Codes::Set18
