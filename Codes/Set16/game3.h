// Content set 16, game 3: configured as game 1 (three puzzle pieces, btn i
// onto area i), with Prev to game 2 and Next to game 4.
#pragma once

#include "Codes/Set16/game1.h"

namespace Codes::Set16 {

class game3 : public game1 {
public:
    game3();
};

}  // namespace Codes::Set16
