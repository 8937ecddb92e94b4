// Content set 22, game 8: game 2's two rows of six, one mark in each,
// between game 7 and game 9.
#pragma once

#include "Codes/Set22/game2.h"

namespace Codes::Set22 {

class game8 : public game2 {
public:
    game8();
};

}  // namespace Codes::Set22
