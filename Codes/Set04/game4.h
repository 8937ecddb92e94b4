// Content set 4, game 4: free drawing as game 3 of this set (drawing group
// at child index 10), between game 3 and game 5. No check.
#pragma once

#include "Codes/Set04/game3.h"

namespace Codes::Set04 {

class game4 : public game3 {
public:
    game4();
};

}  // namespace Codes::Set04
