// Content set 2, first exploration: one and many. btnT0 plays the animation
// mc0 from its frame 2, shows numMc and tells game sound 1; btnT1 shows mc1
// instead of numMc and tells game sound 2. Restart silences the screen and
// hides both again; mc0 stays where its animation is.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set02 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void ShowOne();
    void ShowMany();
    void HideBoth() const;

    platform::Ref<platform::Clip> mc0;
    platform::Ref<platform::Clip> mc1;
    platform::Ref<platform::Clip> numMc;
};

}  // namespace Codes::Set02
