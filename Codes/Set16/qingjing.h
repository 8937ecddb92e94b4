// Content set 16, the scene: configured as set 1's scene, a short animated
// story that opens the lesson; nothing to set up.
#pragma once

#include "Codes/Set01/qingjing.h"

namespace Codes::Set16 {

class qingjing : public Codes::Set01::qingjing {
public:
    using Codes::Set01::qingjing::qingjing;
};

}  // namespace Codes::Set16
