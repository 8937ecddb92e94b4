// Guards the handlers that a template attaches to a screen's clips (and, for
// a pending line, to the stage's root clip). The handlers live on the clips, the template is a field of the
// screen; a handler wrapped here does nothing once its template is gone, so
// no handler reaches a destroyed template whatever order the two end in.
#pragma once

#include <memory>
#include <utility>

#include "platform/DisplayObject.h"

namespace Pinwheel::Games {

class HandlerLife {
public:
    HandlerLife() = default;
    // Not copyable: a copy would share the token and so outlive its owner.
    HandlerLife(const HandlerLife&) = delete;
    HandlerLife& operator=(const HandlerLife&) = delete;

    // A listener that runs handler(event) only while the owner exists.
    template <class Handler>
    platform::Listener Guard(Handler handler) const {
        return [alive = std::weak_ptr<const int>(token), handler = std::move(handler)](platform::Event& event) {
            if (alive.lock()) handler(event);
        };
    }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

}  // namespace Pinwheel::Games
