#include "Pinwheel/Games/ColorGate.h"

#include <string>

#include "platform/Debug.h"

namespace Pinwheel::Games {

void ColorGate::OpenOnClick(platform::Clip* color, std::string_view owner) {
    if (!color) {
        platform::Debug(std::string(owner) + ": there is no colour clip to click; its buttons never answer");
        return;
    }
    color->AddListener(platform::EventType::Click, [flag = open](platform::Event&) { *flag = true; });
}

}  // namespace Pinwheel::Games
