// Content set 1, the little one's game: nine pieces in three groups of
// three, sorted into three baskets. Any basket may take any group, as long
// as each basket holds one whole group.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Classify.h"

namespace Codes::Set01 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Classify sort;
};

}  // namespace Codes::Set01
