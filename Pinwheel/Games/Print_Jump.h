// Colouring by frames: each patch holds its coloured states as frames (frame
// 1 uncoloured, frame c + 2 in palette colour c), a click shows the frame of
// the current colour. Check and CheckV2 compare the frames with a key of
// frame numbers; CheckV2 reads -2 as "coloured in any colour". A screen:
//   jump.InitGame("btn", 2, 2, {1, 3}, *this, "btnC");
// With the palette prefix "btnC" the palette is shared with Print_Color.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class Print_Jump {
public:
    static constexpr int uncolouredFrame = 1;
    static constexpr int anyColourFrame = -2;

    // Patches btnName + i, palette buttons colorName + c. Ends with Restart.
    void InitGame(const std::string& btnName, int btnCount, int colorCount, std::vector<int> ans,
                  platform::Clip& container, const std::string& colorName = "color");
    // Colour 0 chosen and highlighted, every patch on frame 1. The key stays.
    void Restart();
    // Every patch shows exactly its key entry's frame (stored key).
    bool Check() { return CheckAgainst(ans); }
    // Stores the key for good first: later Check and CheckV2 use it.
    bool Check(std::vector<int> key);
    // As Check with the stored key, -2 accepting any frame but 1. No debug lines.
    bool CheckV2() const;

    const ClipList::Clips& Btns() const { return btns; }

private:
    bool CheckAgainst(const std::vector<int>& key) const;
    void OnPatch(platform::Clip& patch) const;
    void OnPalette(const platform::Clip& button);
    void Highlight() const;

    ClipList::Clips btns;
    ClipList::Clips btnColors;
    int crtColor = 0;
    std::vector<int> ans;
    platform::Ref<platform::Clip> container;
    std::string colorName;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
