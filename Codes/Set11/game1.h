// Content set 11, game 1: fourteen patches coloured freely by frames from a
// palette of three. The template is given a key of two entries, which is
// never read: nothing is judged, and the movie has no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set11 {

class game1 : public Pinwheel::Base {
public:
    static constexpr int patchCount = 14;

    game1();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Print_Jump jump;
};

}  // namespace Codes::Set11
