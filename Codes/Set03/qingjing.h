// Content set 3, the scene: the screen's own timeline is the story. It plays
// from frame 1 when the movie loads and stops whenever it reaches frame 50;
// btn0 plays it again from the frame labelled "lb_play".
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set03 {

class qingjing : public Pinwheel::Base {
public:
    static constexpr int lastFrame = 50;
    static constexpr const char* playLabel = "lb_play";

    qingjing();
    void InitGame() override;
};

}  // namespace Codes::Set03
