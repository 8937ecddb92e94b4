// Content set 8, first exploration: five sound buttons btnT0..btnT4, each
// telling its game sound (btnT<i> plays TanMi1 sound i + 1, replacing the
// one playing) and playing its animation b<i> from frame 2. Restart only
// silences the screen; the animations stay where they are. Restart is not
// called at start, so the title is heard.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set08 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int buttons = 5;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Tell(int i);

    Pinwheel::Games::ClipList::Clips animations;
};

}  // namespace Codes::Set08
