// Content set 15, game 4: configured as game 2 (three pieces, btn i onto
// area i), the last game of the set: Prev to game 3 and no Next.
#pragma once

#include "Codes/Set15/game2.h"

namespace Codes::Set15 {

class game4 : public game2 {
public:
    game4();
};

}  // namespace Codes::Set15
