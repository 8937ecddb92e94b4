// Stepping stones: the child clicks the stones of a path in order; the figure
// jumps onto each stone clicked in turn and the path segment behind it is
// shown. Check asks that the figure stands on the last stone. A screen:
//   path.Init("btn", "line", "mcCat", 11, 10, 1, 1, *this);  // stones btn1 .. btn11, segments line1 .. line10
// Click_GuoHeV2 and Click_GuoHeV3 add a colour gate before the stones answer.
#pragma once

#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/ColorGate.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class Click_GuoHe {
public:
    Click_GuoHe() : Click_GuoHe("Click_GuoHe") {}

    // Stone i is btnName + (btnStartIndex + i), segment i lineName +
    // (lineStartIndex + i); the figure mcName records its position as `pos`.
    // Ends with Restart.
    void Init(const std::string& btnName, const std::string& lineName, const std::string& mcName, int btnCount,
              int lineCount, int btnStartIndex, int lineStartIndex, platform::Clip& container);
    // The figure goes back to `pos`, every segment hides, the next stone is
    // the first. The colour permission is not touched.
    void Restart();
    // The figure's x and y equal the last stone's, exactly.
    bool Check() const;

    const ClipList::Clips& Btns() const { return btns; }

protected:
    explicit Click_GuoHe(std::string templateName) : templateName(std::move(templateName)) {}
    void Setup(const std::string& btnName, const std::string& lineName, const std::string& mcName, int btnCount,
               int lineCount, int btnStartIndex, int lineStartIndex, platform::Clip& container);

    ColorGate gate;
    bool waitsForColor = false;

private:
    void OnStone(const platform::Clip& stone);

    std::string templateName;
    ClipList::Clips btns;
    ClipList::Clips mcs;
    int crtIndex = 0;
    platform::Ref<platform::Clip> mcMove;
    int btnCount = 0;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
