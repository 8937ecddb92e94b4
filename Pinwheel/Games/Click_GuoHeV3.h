// Click_GuoHe whose stones answer only while the screen has switched them on
// with setColorSelected; they start switched off. Used for two paths on one
// screen, each with its own picker that enables one path and disables the
// other:
//   path1.Init("btn", "line", "mc1", 11, 10, 1, 1, *this, ClipByName("color1"));
#pragma once

#include "Pinwheel/Games/Click_GuoHe.h"

namespace Pinwheel::Games {

class Click_GuoHeV3 : public Click_GuoHe {
public:
    Click_GuoHeV3() : Click_GuoHe("Click_GuoHeV3") {}

    // color is accepted and not used: the screen's pickers switch the path.
    void Init(const std::string& btnName, const std::string& lineName, const std::string& mcName, int btnCount,
              int lineCount, int btnStartIndex, int lineStartIndex, platform::Clip& container, platform::Clip* color);
    // Restart leaves the value as it is; screens set it again themselves.
    void setColorSelected(bool value) { gate.SetOpen(value); }
};

}  // namespace Pinwheel::Games
