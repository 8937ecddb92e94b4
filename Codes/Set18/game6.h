// Content set 18, game 6: four pieces and four slots in a row; mc2 must
// hold btn0 and mc3 btn1. mc0 and mc1 are free (they take a piece but it
// does not count), and btn2 and btn3 may lie anywhere.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set18 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Drag_Fill fill;
};

}  // namespace Codes::Set18
