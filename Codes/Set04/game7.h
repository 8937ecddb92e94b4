// Content set 4, game 7: mirror-pair linking as game 5 of this set, between
// game 6 and game 8. No entry of the lesson menu leads here (game 6 has no
// Next); its Prev leads back to game 6.
#pragma once

#include "Codes/Set04/game5.h"

namespace Codes::Set04 {

class game7 : public game5 {
public:
    game7();
};

}  // namespace Codes::Set04
