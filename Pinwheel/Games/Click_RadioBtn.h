// One choice per group: a click on a button marks it (jump frame) and
// unmarks the other members of its group (default frame). Check asks that
// button i shows frame ans[i]. A screen:
//   radio.Init(6, "btn", 1, 2, {1, 1, 2, 2, 1, 1}, {{0, 1, 2}, {3, 4, 5}}, *this);
// Click_RadioBtnV2 is the same with buttons that wait for the colour clip.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/ColorGate.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class Click_RadioBtn {
public:
    Click_RadioBtn() : Click_RadioBtn("Click_RadioBtn") {}

    // Buttons btnName + 0 .. btnName + (btnCount - 1). Ends with Restart.
    void Init(int btnCount, const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, std::vector<int> ans,
              std::vector<std::vector<int>> groups, platform::Clip& container);
    // Every button shows the default frame.
    void Restart();
    // Writes "cheer" when it holds. A key entry without a button fails.
    bool Check() const;

    const ClipList::Clips& Btns() const { return btns; }

protected:
    explicit Click_RadioBtn(std::string templateName) : templateName(std::move(templateName)) {}
    void Setup(int btnCount, const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, std::vector<int> ans,
               std::vector<std::vector<int>> groups, platform::Clip& container);

    // Shut only for the V2 buttons until their colour clip has been clicked.
    ColorGate gate;
    bool waitsForColor = false;

private:
    void OnClick(const platform::Clip& btn);
    const std::vector<int>* GroupOf(int k) const;

    std::string templateName;
    ClipList::Clips btns;
    int btnDefaultFrame = 1;
    int btnJumpFrame = 2;
    std::vector<int> ans;
    std::vector<std::vector<int>> groups;
    std::string btnName;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
