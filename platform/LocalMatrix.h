// An object's matrix exactly as DisplayObject::GetMatrix gives it, without
// the trigonometry for the common unturned, unskewed object. The renderer
// measures every object every frame and the pointer routing walks the tree
// on every move, so this is on the hot path of both.
#pragma once

#include "platform/DisplayObject.h"

namespace platform {

inline Matrix LocalMatrix(const DisplayObject& object) {
    const Transform& t = object.GetTransform();
    if (t.rotation != 0 || t.skew != 0) return object.GetMatrix();
    // The same products as the general form with sin 0 and cos 1, so the
    // result is bit for bit the same (a scale that is not a number included).
    return {t.scaleX * 1.0, t.scaleX * 0.0, -t.scaleY * 0.0, t.scaleY * 1.0, t.x, t.y};
}

}  // namespace platform
