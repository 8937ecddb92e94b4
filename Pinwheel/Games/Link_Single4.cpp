/*
 * Stores the key and hands the colour clip to the gate before Setup, whose InitState restarts that
 * gate.
 */
#include "Pinwheel/Games/Link_Single4.h"

namespace Pinwheel::Games {

void Link_Single4::Init(const std::string& btnName, std::vector<int> ans, platform::Clip& container,
                        platform::Clip* color) {
    ansArray = std::move(ans);
    gate.OpenOnClick(color, templateName);
    Setup(btnName, static_cast<int>(ansArray.size()), container);
}

}  // namespace Pinwheel::Games
