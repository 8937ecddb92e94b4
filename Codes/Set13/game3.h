// Content set 13, game 3: free drawing on the board (DrawingGame).
#pragma once

#include "Codes/Set13/DrawingGame.h"

namespace Codes::Set13 {

class game3 : public DrawingGame {
public:
    game3();
};

}  // namespace Codes::Set13
