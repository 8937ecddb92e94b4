/*
 * Builds the mirrored key from the button count, so four buttons get {3, 2, 1, 0}.
 */
#include "Pinwheel/Games/Link_Single2.h"

namespace Pinwheel::Games {

void Link_Single2::Init(const std::string& btnName, int btnCount, platform::Clip& container) {
    ansArray.clear();
    for (int i = 0; i < btnCount; ++i) ansArray.push_back(btnCount - 1 - i);
    Setup(btnName, btnCount, container);
}

}  // namespace Pinwheel::Games
