// Content set 23, game 3: the slot game of content set 1's game 3, as it
// stands (four pieces, btn i onto area i; Prev Game2, Next Game4), so the
// chain from game 2 to game 4 keeps going. Its pictures are this lesson's.
#pragma once

#include "Codes/Set01/game3.h"

namespace Codes::Set23 {

class game3 : public Codes::Set01::game3 {};

}  // namespace Codes::Set23
