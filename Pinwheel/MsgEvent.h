// An event that carries one parameter object, read-only. The lesson menu
// reads the Prev/Next event's ActivityRequest to learn which activity to open.
#pragma once

#include <any>
#include <string>

#include "platform/Event.h"

namespace Pinwheel {

// The parameter of a Prev/Next request: the lower-case activity name ("game2").
struct ActivityRequest {
    std::string url;
};

class MsgEvent : public platform::DataEvent {
public:
    MsgEvent(std::string type, std::any param, platform::Bubbles bubbles = platform::Bubbles::No);

    const std::any& param() const { return Param(); }
    // The parameter as T, or null when it holds something else.
    template <class T>
    const T* ParamAs() const {
        return std::any_cast<T>(&Param());
    }
};

}  // namespace Pinwheel
