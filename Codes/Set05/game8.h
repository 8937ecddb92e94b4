// Content set 5, game 8: configured as game 6 (the cat on eleven stones),
// after game 7; there is no Next.
#pragma once

#include "Codes/Set05/game6.h"

namespace Codes::Set05 {

class game8 : public game6 {
public:
    game8();
};

}  // namespace Codes::Set05
