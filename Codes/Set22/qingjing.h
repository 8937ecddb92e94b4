// Content set 22, the scene: configured exactly as set 21's scene (three
// buttons that show and play three hidden animations, and a Restart that
// hides them again on frame 1). That choice keeps the lesson's scene a
// screen of its own with no Prev or Next, like every scene.
#pragma once

#include "Codes/Set21/qingjing.h"

namespace Codes::Set22 {

class qingjing : public Codes::Set21::qingjing {};

}  // namespace Codes::Set22
