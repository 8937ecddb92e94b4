// Content set 5, game 7: configured as game 5 (ten pieces, the closing
// animation, the cheer at its end), between game 6 and game 8. No menu
// entry or Next leads here (game 6 has no Next).
#pragma once

#include "Codes/Set05/game5.h"

namespace Codes::Set05 {

class game7 : public game5 {
public:
    game7();
};

}  // namespace Codes::Set05
