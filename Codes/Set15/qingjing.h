// Content set 15, the scene: configured as set 2's scene, a story picture
// whose one button, btn0, tells the story (the lesson's Qingjing_Sd1).
#pragma once

#include "Codes/Set02/qingjing.h"

namespace Codes::Set15 {

class qingjing : public Codes::Set02::qingjing {
public:
    using Codes::Set02::qingjing::qingjing;
};

}  // namespace Codes::Set15
