// Content set 17, game 1: a fish built from four shapes.
#pragma once

#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

class game1 : public FreeBuilding {
public:
    game1();
};

}  // namespace Codes::Set17
