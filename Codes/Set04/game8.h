// Content set 4, game 8: number slots as game 6 of this set (1 to 5 onto
// slots wanting 2, 1, 4, 5 and 3), after game 7; the last game, no Next.
#pragma once

#include "Codes/Set04/game6.h"

namespace Codes::Set04 {

class game8 : public game6 {
public:
    game8();
};

}  // namespace Codes::Set04
