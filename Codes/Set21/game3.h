// Content set 21, game 3: game 1's twelve mirror pairs, between game 2 and
// game 4 and without a title.
#pragma once

#include "Codes/Set21/game1.h"

namespace Codes::Set21 {

class game3 : public game1 {
public:
    game3();
};

}  // namespace Codes::Set21
