// Content set 17, first exploration: three sound buttons b0 .. b2, each
// telling its shape (TanMi1_Sd1 .. Sd3). The buttons' setup stops the
// current sound, so the title starts after it. Restart stops the current
// sound of Common, the DJ sound that the Restart button has just started.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_PlaySd.h"

namespace Codes::Set17 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int soundButtons = 3;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Click_PlaySd sounds;
};

}  // namespace Codes::Set17
