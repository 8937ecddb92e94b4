// Click_GuoHe whose stones answer only after the colour clip has been clicked
// once; the permission survives Restart. A screen:
//   path.Init("btn", "line", "mc1", 10, 10, 1, 1, *this, ClipByName("color0"));
#pragma once

#include "Pinwheel/Games/Click_GuoHe.h"

namespace Pinwheel::Games {

class Click_GuoHeV2 : public Click_GuoHe {
public:
    Click_GuoHeV2() : Click_GuoHe("Click_GuoHeV2") {}

    void Init(const std::string& btnName, const std::string& lineName, const std::string& mcName, int btnCount,
              int lineCount, int btnStartIndex, int lineStartIndex, platform::Clip& container, platform::Clip* color);
};

}  // namespace Pinwheel::Games
