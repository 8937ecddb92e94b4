// Content set 16, first exploration: seven pictures btn1 to btn7 and a
// button btnT0 that swaps them for the one picture btn0 (hidden at the
// start). Restart swaps them back.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set16 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int pictureCount = 8;  // btn0 and the seven it replaces

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    // btn0 shown and btn1 .. btn7 hidden, or the other way round.
    void ShowWhole(bool whole) const;

    Pinwheel::Games::ClipList::Clips pictures;
};

}  // namespace Codes::Set16
