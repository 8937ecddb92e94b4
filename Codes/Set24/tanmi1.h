// Content set 24, first exploration: btnT0 shows the picture numMc (hiding
// `eight`), rests the animation newMc on frame 1 and plays game sound 1;
// btnT1 hides numMc, plays newMc from frame 2, plays game sound 2 and shows
// `eight`. Restart hides both pictures, rests newMc and stops the sound.
#pragma once

#include "Pinwheel/Base.h"

namespace Codes::Set24 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void ShowFirstView() const;
    void ShowNumber();
    void PlayEight();

    platform::Ref<platform::Clip> numMc, eight, newMc;
};

}  // namespace Codes::Set24
