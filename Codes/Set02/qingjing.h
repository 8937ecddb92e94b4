// Content set 2, the scene: a story picture with one button, btn0, that
// tells its part of the story (the lesson's Qingjing_Sd1).
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set02 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;
};

}  // namespace Codes::Set02
