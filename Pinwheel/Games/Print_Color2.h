// Palette colouring in which an uncoloured patch records -2; a key entry of
// -1 asks for a patch coloured in any colour and -2 for one left uncoloured.
// Check can take a key for one call. A screen:
//   print.Init("btn", 7, {0x0000FF, 0xFFFF00}, {1, -2, 1, -2, 1, 0, 1}, *this);
#pragma once

#include "Pinwheel/Games/PaletteColoring.h"

namespace Pinwheel::Games {

class Print_Color2 : public PaletteColoring {
public:
    static constexpr int uncoloured = -2;
    static constexpr int anyColour = -1;

    Print_Color2() : PaletteColoring("Print_Color2", uncoloured) {}

    // colors needs at least one entry. Ends with Restart.
    void Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::vector<int> ans,
              platform::Clip& container, std::uint32_t defaultColor = white);
    void Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::nullopt_t noKey,
              platform::Clip& container, std::uint32_t defaultColor = white);
    // Every patch meets its entry of the stored key. Writes "cheer" when it holds.
    bool Check() const { return Check(ans); }
    // The same against a key for this call only; the stored key stays.
    bool Check(const std::vector<int>& key) const;
};

}  // namespace Pinwheel::Games
