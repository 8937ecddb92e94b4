// Content set 8, the scene: a short animated story that opens the lesson.
// Nothing to set up; the movie plays by itself and the intro narrates it.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set08 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
};

}  // namespace Codes::Set08
