// Content set 3, game 5: configured exactly as content set 2's game 5 (the
// same label, targets and key: btn0 to be marked with the crayon color0,
// btn1 to stay unmarked), so it is that screen under this set's name.
#pragma once

#include "Codes/Set02/game5.h"

namespace Codes::Set03 {

class game5 : public Codes::Set02::game5 {};

}  // namespace Codes::Set03
