// Content set 5, the scene: the scene of content set 2, as it stands (btn0
// tells the lesson's Qingjing_Sd1), so that the child has a storyteller to tap.
#pragma once

#include "Codes/Set02/qingjing.h"

namespace Codes::Set05 {

class qingjing : public Codes::Set02::qingjing {};

}  // namespace Codes::Set05
