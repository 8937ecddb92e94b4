// Content set 5, game 3: the slot game of content set 1's game 3, as it
// stands (four pieces, btn i onto area i; Prev Game2, Next Game4). That
// game keeps the chain going; its pictures here are the lesson's own.
#pragma once

#include "Codes/Set01/game3.h"

namespace Codes::Set05 {

class game3 : public Codes::Set01::game3 {};

}  // namespace Codes::Set05
