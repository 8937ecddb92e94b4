// Toggle buttons over a numbered range that wait for the colour clip; Check
// counts the marked buttons of the range. Two instances may split one
// screen's buttons:
//   left.Init("btn", 1, 2, 0, 9, 1, *this, ClipByName("color0"));   // btn0 .. btn8
//   right.Init("btn", 1, 2, 9, 9, 1, *this, ClipByName("color0"));  // btn9 .. btn17
#pragma once

#include <string>

#include "Pinwheel/Games/ClickToggles.h"

namespace Pinwheel::Games {

class Click_Switch_CountV2 {
public:
    // Ends with Restart.
    void Init(const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, int startIndex, int btnCount,
              int ansCount, platform::Clip& container, platform::Clip* color);
    void Restart() { toggles.Restart(); }
    // A negative expected count means the ansCount given to Init.
    bool Check(int expectedCount = -1) const;

    const ClipList::Clips& Btns() const { return toggles.Btns(); }

private:
    int ansCount = 0;
    ClickToggles toggles{"Click_Switch_CountV2"};
};

}  // namespace Pinwheel::Games
