// Content set 13, game 5, the last game: free drawing on the board
// (DrawingGame); there is no Next.
#pragma once

#include "Codes/Set13/DrawingGame.h"

namespace Codes::Set13 {

class game5 : public DrawingGame {
public:
    game5();
};

}  // namespace Codes::Set13
