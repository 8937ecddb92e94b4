/*
 * Holds button taps back until a marker clip has been clicked: the click sets a flag, and
 * LetsThrough reads it for each tap. The flag sits on the heap with the handler as co-owner, so it
 * outlasts the gate itself.
 */
#include "Pinwheel/Games/ColorGate.h"

#include <string>

#include "platform/Debug.h"

namespace Pinwheel::Games {

void ColorGate::OpenOnClick(platform::Clip* color, std::string_view owner) {
    if (!color) {
        platform::Debug(std::string(owner) + ": there is no colour clip to click; its buttons never answer");
        return;
    }
    look = std::make_shared<MarkerLook>(*color);
    color->AddListener(platform::EventType::Click,
                       [flag = open, weak = std::weak_ptr<MarkerLook>(look)](platform::Event&) {
                           *flag = true;
                           // The marker is held weakly: once the gate drops it, a click still sets
                           // the flag but shows nothing.
                           if (const std::shared_ptr<MarkerLook> marker = weak.lock()) marker->ShowPickedUp();
                       });
}

bool ColorGate::LetsThrough() const {
    if (*open) return true;
    if (look) look->Wiggle();
    return false;
}

void ColorGate::Restart() {
    if (look) look->PutDown();
}

}  // namespace Pinwheel::Games
