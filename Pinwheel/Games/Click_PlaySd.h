// Sound buttons: a click on button i plays game sound i + 1 of sdName from
// the lesson's sounds folder, cutting off whatever Common was playing. No
// check. A screen:
//   sounds.Init("btnT", 3, "TanMi1", *this);  // btnT0 plays TanMi1_Sd1.mp3
#pragma once

#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class Click_PlaySd {
public:
    // Buttons btnName + 0 .. btnName + (btnCount - 1). Ends with Restart.
    void Init(const std::string& btnName, int btnCount, const std::string& sdName, platform::Clip& container);
    // Stops the sound that Common is playing.
    void Restart();

    const ClipList::Clips& Btns() const { return btns; }

private:
    void OnButton(const platform::Clip& btn) const;

    ClipList::Clips btns;
    std::string btnName;
    std::string sdName;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
