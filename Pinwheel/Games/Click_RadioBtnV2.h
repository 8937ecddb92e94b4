// Click_RadioBtn whose buttons ignore clicks until the colour clip (the
// screens pass color0) has been clicked once; that permission survives
// Restart. A screen:
//   radio.Init(4, "btn", 1, 2, {1, 2, 2, 1}, {{0, 1}, {2, 3}}, *this, ClipByName("color0"));
#pragma once

#include "Pinwheel/Games/Click_RadioBtn.h"

namespace Pinwheel::Games {

class Click_RadioBtnV2 : public Click_RadioBtn {
public:
    Click_RadioBtnV2() : Click_RadioBtn("Click_RadioBtnV2") {}

    void Init(int btnCount, const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, std::vector<int> ans,
              std::vector<std::vector<int>> groups, platform::Clip& container, platform::Clip* color);
};

}  // namespace Pinwheel::Games
