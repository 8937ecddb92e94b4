// Content set 19, game 4: twenty-six pieces moved freely; the four areas
// must hold exactly 2, 3, 4 and 5 of them, and the rest stay outside.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"

namespace Codes::Set19 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy_CountArea count;
};

}  // namespace Codes::Set19
