// Content set 23, the scene: configured exactly as content set 2's scene, a
// story picture whose button btn0 tells the story (this lesson's
// Qingjing_Sd1), so it is that screen under this set's name.
#pragma once

#include "Codes/Set02/qingjing.h"

namespace Codes::Set23 {

class qingjing : public Codes::Set02::qingjing {};

}  // namespace Codes::Set23
