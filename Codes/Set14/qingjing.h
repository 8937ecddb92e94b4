// Content set 14, the scene: a story picture with one button, btn, that
// tells its part of the story (the lesson's Qingjing_Sd1).
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set14 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;
};

}  // namespace Codes::Set14
