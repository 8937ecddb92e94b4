// Content set 4, first exploration: five buttons btn0-btn4, each showing
// frame 2 of its clip mc0-mc4 (how many there are); Restart shows frame 1
// of all five again. No check.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set04 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int pictures = 5;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::ClipList::Clips mcs;
};

}  // namespace Codes::Set04
