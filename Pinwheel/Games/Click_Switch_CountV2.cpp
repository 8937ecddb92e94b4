/*
 * Leaves the buttons to the shared toggles and judges only how many show the jump frame, not which
 * ones.
 */
#include "Pinwheel/Games/Click_Switch_CountV2.h"

namespace Pinwheel::Games {

void Click_Switch_CountV2::Init(const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, int startIndex,
                                int btnCount, int expectedCount, platform::Clip& container, platform::Clip* color) {
    ansCount = expectedCount;
    toggles.Setup(container, btnName, startIndex, btnCount, btnDefaultFrame, btnJumpFrame, color);
}

bool Click_Switch_CountV2::Check(int expectedCount) const {
    // Zero is a real expectation: Check(0) asks that no button is marked.
    return toggles.CountMarked() == (expectedCount >= 0 ? expectedCount : ansCount);
}

}  // namespace Pinwheel::Games
