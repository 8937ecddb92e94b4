// Content set 12, the scene: a picture to look at and listen to. The
// screen's own timeline stops on its first frame; there is nothing to set up.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set12 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;
};

}  // namespace Codes::Set12
