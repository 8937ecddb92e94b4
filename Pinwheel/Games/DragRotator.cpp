/*
 * Adds a fixed step to the rotation of the current piece at each click of an optional button.
 */
#include "Pinwheel/Games/DragRotator.h"

namespace Pinwheel::Games {

void DragRotator::Wire(platform::Clip& container, double step, const HandlerLife& life) {
    // Stored before the button is looked up, so Step answers even without one.
    perRotateValue = step;
    platform::DisplayObject* button = container.ChildByName("btnRotate");
    if (!button) return;  // optional: a screen without it has no turning
    button->AddListener(platform::EventType::Click, life.Guard([this](platform::Event&) { Turn(); }));
}

void DragRotator::Turn() {
    // With a step of -1, two clicks take a piece from 10 to 8 degrees.
    if (platform::Clip* piece = crtBtn.Get()) piece->SetRotation(piece->Rotation() + perRotateValue);
}

}  // namespace Pinwheel::Games
