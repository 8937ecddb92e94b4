// Content set 18, the scene: the story `bang` inside `mc`; a tap on it
// plays it on from where it is, so a story that has ended plays again from
// its start.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set18 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;
};

}  // namespace Codes::Set18
