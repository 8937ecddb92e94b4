// Content set 17, game 4: a boat built from four shapes. Its movie's Check
// button is not wired, so it is not drawn; this is the last game.
#pragma once

#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

class game4 : public FreeBuilding {
public:
    game4();
};

}  // namespace Codes::Set17
