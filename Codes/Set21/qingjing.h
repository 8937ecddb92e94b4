// Content set 21, the scene: three buttons btnT0 to btnT2 and three hidden
// animations mc0 to mc2. A click on btnT i shows mc i and plays it from
// frame 2. Unlike most scenes it has a Restart button, whose operation is
// reStart: the three animations are hidden again and show frame 1. Set
// 22's scene is this one.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set21 {

class qingjing : public Pinwheel::Base {
public:
    static constexpr int animations = 3;

    qingjing();
    void InitGame() override;
    // The Restart button's operation.
    void Restart() override { reStart(); }
    void reStart();

private:
    void Show(int index) const;

    Pinwheel::Games::ClipList::Clips stories;
};

}  // namespace Codes::Set21
