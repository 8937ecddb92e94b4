// Content set 6, game 4: configured as game 3, with its nine pictures
// numbered line0 .. line8 (btn1 .. btn9 show them in order).
#pragma once

#include "Codes/Set06/game3.h"

namespace Codes::Set06 {

class game4 : public game3 {
public:
    game4();
};

}  // namespace Codes::Set06
