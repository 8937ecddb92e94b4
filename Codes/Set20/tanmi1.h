// Content set 20, first exploration: five sound buttons, btn i plays game
// sound i + 1 of TanMi1. The sound template's setup ends by stopping
// whatever plays, so a title started before it would be cut at once; the
// screen opens silent instead and starts the title at the end of its
// setup, where it is heard from its beginning, started once. Restart only
// stops the current sound (the DJ sound too).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_PlaySd.h"

namespace Codes::Set20 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Click_PlaySd sounds;
};

}  // namespace Codes::Set20
