// SVG path data (M L H V C S Q T A Z, absolute and relative) read into
// segments of moves, lines and cubic curves; the pen starts at (0, 0). The
// one reader of path data: shapes draw with it and movie checks use it to
// say what is malformed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PathTypes.h"

namespace platform {

// Appends the segments to `out`; on malformed data returns an error text
// naming the character, and `out` may hold the segments read before it.
std::optional<std::string> ReadSvgPath(std::string_view data, std::vector<PathSegment>& out);

}  // namespace platform
