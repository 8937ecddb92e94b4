// The current piece of a drag template (the piece on which a release was
// last noticed) and the optional rotate button that turns it by a fixed step.
// Used by the sorting, free-placement and copy-out templates.
#pragma once

#include "Pinwheel/Games/HandlerLife.h"
#include "platform/Clip.h"
#include "platform/Ref.h"

namespace Pinwheel::Games {

class DragRotator {
public:
    // Wires the container's child `btnRotate`, when it has one: each click
    // adds perRotateValue degrees to the current piece's rotation (the clip
    // keeps it in -180..180); without a current piece a click does nothing.
    void Wire(platform::Clip& container, double perRotateValue, const HandlerLife& life);

    void SetCurrent(platform::Clip& piece) { crtBtn = platform::Ref<platform::Clip>(piece); }
    void Clear() { crtBtn = {}; }
    // Null when there is none, or when it has been destroyed (a cleared copy).
    platform::Ref<platform::Clip> Current() const { return crtBtn; }
    double Step() const { return perRotateValue; }

private:
    void Turn();

    platform::Ref<platform::Clip> crtBtn;
    double perRotateValue = -1;
};

}  // namespace Pinwheel::Games
