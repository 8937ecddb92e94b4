// Content set 5, first exploration: five buttons, each playing its own
// animation (btn i plays mc i from frame 2); Restart sends all five back to
// their rest frame 1.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set05 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int buttons = 5;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Play(int index) const;

    Pinwheel::Games::ClipList::Clips animations;
};

}  // namespace Codes::Set05
