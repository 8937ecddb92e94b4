// Content set 22, game 6: game 5's three choices, with btn1 to mark.
#pragma once

#include "Codes/Set22/game5.h"

namespace Codes::Set22 {

class game6 : public game5 {
public:
    game6();
};

}  // namespace Codes::Set22
