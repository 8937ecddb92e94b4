// Content set 21, first exploration: three buttons btnT0 to btnT2 and three
// animations mc0 to mc2 whose frame 2 is their resting picture. A click on
// btnT i plays mc i from frame 2 and puts the other two at rest on frame 2;
// Restart puts all three there. The screen starts on the frames the movie
// gives them.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set21 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int animations = 3;
    static constexpr int restingFrame = 2;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Play(int index) const;

    Pinwheel::Games::ClipList::Clips stories;
};

}  // namespace Codes::Set21
