// A one-shot animation clip of the asset set: at its frame 82 it stops and
// takes itself out of its movie's root clip, so a movie places it as a
// direct child of its root. Nothing in the code creates it; movies do,
// through the class name "wrong".
#pragma once

#include "platform/Clip.h"

class wrong : public platform::Clip {
public:
    static constexpr int lastFrame = 82;
    wrong();

private:
    void Finish();
};
