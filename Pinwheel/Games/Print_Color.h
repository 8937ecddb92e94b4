// Palette colouring in which an uncoloured patch records -1 and a negative
// key entry leaves its patch unjudged. A screen:
//   print.Init("btn", 3, {0xFF0000, 0xFFFF00, 0x0000FF}, {1, 0, 2}, *this);
// With std::nullopt for the key every patch is unjudged.
#pragma once

#include "Pinwheel/Games/PaletteColoring.h"

namespace Pinwheel::Games {

class Print_Color : public PaletteColoring {
public:
    static constexpr int uncoloured = -1;

    Print_Color() : PaletteColoring("Print_Color", uncoloured) {}

    // colors needs at least one entry. Ends with Restart.
    void Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::vector<int> ans,
              platform::Clip& container, std::uint32_t defaultColor = white);
    void Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::nullopt_t noKey,
              platform::Clip& container, std::uint32_t defaultColor = white);
    // Every patch whose key entry is 0 or more carries that colour index; a
    // patch without a key entry fails. Writes "cheer" when it holds.
    bool Check() const;
};

}  // namespace Pinwheel::Games
