/*
 * Switches on the colour gate of the base class, ties it to the colour clip and leaves the rest to
 * Setup.
 */
#include "Pinwheel/Games/Click_GuoHeV2.h"

namespace Pinwheel::Games {

void Click_GuoHeV2::Init(const std::string& btnName, const std::string& lineName, const std::string& mcName,
                         int btnCount, int lineCount, int btnStartIndex, int lineStartIndex,
                         platform::Clip& container, platform::Clip* color) {
    // Without this flag OnStone does not ask the gate at all.
    waitsForColor = true;
    gate.OpenOnClick(color, "Click_GuoHeV2");
    Setup(btnName, lineName, mcName, btnCount, lineCount, btnStartIndex, lineStartIndex, container);
}

}  // namespace Pinwheel::Games
