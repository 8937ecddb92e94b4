// Content set 13, the scene: two buttons, each playing its own animation
// from frame 2 (b1 plays mc1, b2 plays mc2; each button holds its
// animation as the value `mc`).
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set13 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;

private:
    void Wire(const char* button, const char* animation);
};

}  // namespace Codes::Set13
