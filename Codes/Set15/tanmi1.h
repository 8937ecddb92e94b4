// Content set 15, first exploration: three sound buttons btnT0 to btnT2,
// each telling its game sound of TanMi1 (1 to 3) and playing its animation
// btn0 to btn2 from frame 1. The movie's btnT3 to btnT6 are pictures, not
// wired. The title starts after the setup, whose Restart stops the sound
// then playing. Restart stops the current sound, the DJ sound of the
// Restart button with it, and leaves the animations where they are.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_PlaySd.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set15 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int soundButtons = 3;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    // Button btnT<i> plays animation btn<i> from its first frame.
    void PlayAnimation(int i) const;

    Pinwheel::Games::Click_PlaySd sounds;
    Pinwheel::Games::ClipList::Clips animations;
};

}  // namespace Codes::Set15
