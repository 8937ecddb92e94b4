// Content set 23, game 4: two choice cards in one group, answering once the
// crayon color0 is picked up; the right mark is btn0.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set23 {

class game4 : public Pinwheel::Base {
public:
    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set23
