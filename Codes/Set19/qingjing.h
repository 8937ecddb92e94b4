// Content set 19, the scene: configured as lesson 1's scene, a short
// animated story that plays by itself and that the intro narrates. Nothing
// to set up.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set19 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
};

}  // namespace Codes::Set19
