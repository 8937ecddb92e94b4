// Content set 9, first exploration: a picture behind a button. btnT0 stops
// every sound and turns mc to its frame 2; Restart stops every sound too
// (so a Restart press is silent, its DJ sound cut at once) and turns mc
// back to frame 1. The movie's btnT2 to btnT6 are not wired.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set09 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void ShowPicture(int frame);
    void StopAllSounds();

    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set09
