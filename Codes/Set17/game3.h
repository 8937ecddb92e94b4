// Content set 17, game 3: a car built from four shapes.
#pragma once

#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

class game3 : public FreeBuilding {
public:
    game3();
};

}  // namespace Codes::Set17
