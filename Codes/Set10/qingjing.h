// Content set 10, the scene: four animations b1 to b4, each resting on its
// frame 1, and four buttons btnT0 to btnT3 that carry their animation as
// the extra value `mc` (btnT0 holds b1 ...). A click on a button plays its
// animation on from the frame it shows.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set10 {

class qingjing : public Pinwheel::Base {
public:
    static constexpr int animations = 4;

    qingjing();
    void InitGame() override;

private:
    static void PlayOn(const platform::Clip& button);
};

}  // namespace Codes::Set10
