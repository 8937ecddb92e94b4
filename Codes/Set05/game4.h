// Content set 5, game 4: the marking game of content set 2's game 4, as it
// stands (one button marked with the crayon color0 on frame 1; Prev Game3,
// Next Game5). Of the earlier game 4s it is the one with a Next, so the
// chain goes on to game 5 and game 6; its pictures here are the lesson's own.
#pragma once

#include "Codes/Set02/game4.h"

namespace Codes::Set05 {

class game4 : public Codes::Set02::game4 {};

}  // namespace Codes::Set05
