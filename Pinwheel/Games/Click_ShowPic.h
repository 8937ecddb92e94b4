// Buttons clicked in order reveal pictures: the first button opens the
// sequence, each later one shows the next picture. Check asks that every
// picture is shown. A screen:
//   pics.Init("btn", "line", 10, 9, 0, 1, *this);  // btn0 opens; btn1 .. btn9 show line1 .. line9
#pragma once

#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class Click_ShowPic {
public:
    // Button i is btnName + (btnStartIndex + i), picture i lineName +
    // (lineStartIndex + i). Ends with Restart.
    void Init(const std::string& btnName, const std::string& lineName, int btnCount, int lineCount,
              int btnStartIndex, int lineStartIndex, platform::Clip& container);
    // Every picture hides; the next button is the first.
    void Restart();
    bool Check() const;

    const ClipList::Clips& Btns() const { return btns; }

private:
    void OnButton(const platform::Clip& btn);

    ClipList::Clips btns;
    ClipList::Clips mcs;
    int crtIndex = 0;
    int btnCount = 0;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
