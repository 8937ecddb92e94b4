// Content set 2, the little one's game: six rows of three, one right choice
// in each, marked with the crayon color0 (picked up first). The crayon's
// ring `bg` lights up while it is held down, until the finger lifts or
// slides off it.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set02 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    void ShowMarkerHeld(bool held) const;

    Pinwheel::Games::Click_RadioBtnV2 radio;
    platform::Ref<platform::Clip> color;
};

}  // namespace Codes::Set02
