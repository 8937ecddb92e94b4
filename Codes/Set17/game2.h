// Content set 17, game 2: a rocket built from four shapes.
#pragma once

#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

class game2 : public FreeBuilding {
public:
    game2();
};

}  // namespace Codes::Set17
