/*
 * Leaves finding, gating and flipping the buttons to the shared toggles and adds only the
 * judgement, which compares their frames with the stored key or one passed in.
 */
#include "Pinwheel/Games/Click_SwitchV2.h"

namespace Pinwheel::Games {

void Click_SwitchV2::Init(int btnDefaultFrame, int btnJumpFrame, std::vector<int> key, int btnCount,
                          platform::Clip& container, platform::Clip* color, const std::string& btnName) {
    ans = std::move(key);
    toggles.Setup(container, btnName, 0, btnCount, btnDefaultFrame, btnJumpFrame, color);
}

bool Click_SwitchV2::Check(const std::vector<int>& key) const {
    return ClipList::FramesMatch(toggles.Btns(), key, toggles.TemplateName());
}

}  // namespace Pinwheel::Games
