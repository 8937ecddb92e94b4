// Content set 19, the little one's game: ten pieces moved freely and
// counted into three areas, which must hold 2, 5 and 3 of them.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"

namespace Codes::Set19 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy_CountArea count;
};

}  // namespace Codes::Set19
