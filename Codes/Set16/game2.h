// Content set 16, game 2: configured as game 1 (three puzzle pieces, btn i
// onto area i), with Prev to game 1 and Next to game 3.
#pragma once

#include "Codes/Set16/game1.h"

namespace Codes::Set16 {

class game2 : public game1 {
public:
    game2();
};

}  // namespace Codes::Set16
