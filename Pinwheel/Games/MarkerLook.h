// How the `color` marker of a gated template shows what it does: it glows
// once the child has picked it up, and wiggles once when a tap was ignored
// because it had not been. Only the marker's filters and, for the few frame
// ticks of a wiggle, its turn change, written as its timeline writes them,
// so nothing a template or the marker's movie relies on is touched.
// ColorGate holds one per marker it waits for.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Clip.h"
#include "platform/Effects.h"

namespace Pinwheel::Games {

class MarkerLook : public std::enable_shared_from_this<MarkerLook> {
public:
    // The glow of a picked-up marker, and the turns (degrees, one per frame
    // tick) of one wiggle, ending at rest.
    static inline const platform::GlowFilter pickedUpGlow{0xFFD23F, 1, 18, 18, 3, 1, false, false};
    static inline const std::vector<double> wiggleTurns = {9, 14, 6, -6, -14, -9, 0};

    explicit MarkerLook(platform::Clip& marker) : marker(&marker) {}

    // Several gates may share one marker: it carries one glow however many
    // saw it picked up, and any of their Restarts puts it out.
    void ShowPickedUp();
    void PutDown();
    // One wiggle, over the next frame ticks; a tap during one adds none.
    void Wiggle();

private:
    void Turn();

    platform::Ref<platform::Clip> marker;
    std::size_t nextTurn = 0;
    platform::Transform rest;
    platform::ListenerId wiggleTick = 0;
};

}  // namespace Pinwheel::Games
