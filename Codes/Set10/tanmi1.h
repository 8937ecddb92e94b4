// Content set 10, first exploration: mc holds two animations, a and b; a
// click on one plays it on from the frame it shows, and Restart turns both
// back to frame 1. The movie's btnT0 to btnT6 are not wired.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set10 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    platform::Ref<platform::Clip> a;
    platform::Ref<platform::Clip> b;
};

}  // namespace Codes::Set10
