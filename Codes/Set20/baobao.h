// Content set 20, the little one's game: ten pieces moved freely (there are
// no areas, so nothing snaps) and put in order from left to right: btn0
// leftmost, then btn1 and on to btn9. Only x counts, and two neighbours at
// the same x still pass.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Classify.h"

namespace Codes::Set20 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int pieces = 10;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // btn0 .. btn9 stand left to right; a piece the movie lacks fails it,
    // with a debug line.
    bool InOrder() const;

    Pinwheel::Games::Drag_Classify sort;
};

}  // namespace Codes::Set20
