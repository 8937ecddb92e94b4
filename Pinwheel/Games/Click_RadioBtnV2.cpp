/*
 * Adds the colour condition to the radio buttons: the flag makes OnClick ask the gate, the gate is
 * tied to the colour clip, and Setup does the rest.
 */
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Pinwheel::Games {

void Click_RadioBtnV2::Init(int btnCount, const std::string& btnName, int btnDefaultFrame, int btnJumpFrame,
                            std::vector<int> ans, std::vector<std::vector<int>> groups, platform::Clip& container,
                            platform::Clip* color) {
    waitsForColor = true;
    gate.OpenOnClick(color, "Click_RadioBtnV2");
    Setup(btnCount, btnName, btnDefaultFrame, btnJumpFrame, std::move(ans), std::move(groups), container);
}

}  // namespace Pinwheel::Games
