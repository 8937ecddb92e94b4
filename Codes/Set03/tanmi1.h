// Content set 3, first exploration: a picture to look at and count with
// the narration. Nothing to set up; Restart only plays the DJ sound.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set03 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
};

}  // namespace Codes::Set03
