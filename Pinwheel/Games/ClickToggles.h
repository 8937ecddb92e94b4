// What the two toggle templates share: a range of buttons that wait for the
// colour clip and then flip between a default frame and a jump frame on each
// click (a button on any third frame goes to the default frame). The
// templates Click_SwitchV2 and Click_Switch_CountV2 judge the frames their own way.
#pragma once

#include <string>
#include <string_view>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/ColorGate.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class ClickToggles {
public:
    explicit ClickToggles(std::string templateName) : templateName(std::move(templateName)) {}

    // Buttons btnName + (startIndex + i) for i in 0 .. btnCount - 1; every
    // click waits for color. Ends with Restart.
    void Setup(platform::Clip& container, const std::string& btnName, int startIndex, int btnCount,
               int btnDefaultFrame, int btnJumpFrame, platform::Clip* color);
    // Every button shows the default frame; the colour permission stays.
    void Restart();
    int CountMarked() const;

    const ClipList::Clips& Btns() const { return btns; }
    const std::string& TemplateName() const { return templateName; }

private:
    void Toggle(platform::Clip& btn) const;

    std::string templateName;
    ClipList::Clips btns;
    int btnDefaultFrame = 1;
    int btnJumpFrame = 2;
    ColorGate gate;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
