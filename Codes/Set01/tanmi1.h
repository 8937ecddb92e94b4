// Content set 1, first exploration: six pieces moved freely; no check. There
// is no rotate button, so the pieces cannot be turned.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"

namespace Codes::Set01 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy free;
};

}  // namespace Codes::Set01
