// Content set 17, the little one's game: a house built from four shapes.
#pragma once

#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

class baobao : public FreeBuilding {
public:
    baobao();
};

}  // namespace Codes::Set17
