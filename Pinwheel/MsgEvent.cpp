/*
 * Moves the type and parameter into DataEvent, adding no state of its own.
 */
#include "Pinwheel/MsgEvent.h"

namespace Pinwheel {

MsgEvent::MsgEvent(std::string type, std::any param, platform::Bubbles bubbles)
    : DataEvent(std::move(type), std::move(param), bubbles) {}

}  // namespace Pinwheel
