// Content set 6, game 1: two figures on two paths of stepping stones, each
// path switched on by its own picker. color1 switches on path 1 (mc1 on
// btn1 .. btn11, segments line1 .. line10) and switches path 2 off; color0
// switches on path 2 (mc2 on btn1_0 .. btn1_10, segments line1_0 ..
// line1_9) and path 1 off. Both start, and restart, switched off. Check
// asks that both figures stand on their last stones. The picker of the
// path that is on shows its frame 2, so the child sees who walks now.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_GuoHeV3.h"

namespace Codes::Set06 {

class game1 : public Pinwheel::Base {
public:
    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Path 1 on and path 2 off, or the other way round.
    void SwitchTo(bool firstPath);
    void SwitchOff();
    void ShowPickers(bool firstOn, bool secondOn) const;

    Pinwheel::Games::Click_GuoHeV3 path1;
    Pinwheel::Games::Click_GuoHeV3 path2;
    platform::Ref<platform::Clip> picker1;
    platform::Ref<platform::Clip> picker0;
};

}  // namespace Codes::Set06
