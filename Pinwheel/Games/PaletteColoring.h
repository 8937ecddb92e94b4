// What the two palette colouring templates share: patches btnName + i that
// take the current palette colour as a solid tint and record its index in
// their `ans` value, and the palette buttons btnC0, btnC1, ... (the prefix is
// fixed, so several templates on one screen share one palette and each keeps
// its own current colour). Print_Color and Print_Color2 differ only in the
// mark of an uncoloured patch and in how Check reads the key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class PaletteColoring {
public:
    static inline const std::string paletteName = "btnC";
    static constexpr std::uint32_t white = 0xFFFFFF;

    // Every patch back to defaultColor and the uncoloured mark; palette
    // button 0 chosen, and colour 0 current. The key stays.
    void Restart();
    // The patches, in index order; each carries `ans`.
    const ClipList::Clips& Btns() const { return btns; }

protected:
    PaletteColoring(std::string templateName, int uncolouredMark)
        : templateName(std::move(templateName)), uncolouredMark(uncolouredMark) {}
    // No key (nullopt) makes one with the uncoloured mark for every patch; an
    // empty key stays empty. Ends with Restart.
    void Setup(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors,
               std::optional<std::vector<int>> key, platform::Clip& container, std::uint32_t defaultColor);
    // The colour index that patch i recorded; the uncoloured mark for a
    // patch the movie lacks, which can never be coloured.
    int PatchAns(std::size_t i) const;
    // Writes the patch's value and the key's, a blank between.
    void ReportMismatch(int patchAns, int keyEntry) const;

    const std::string templateName;
    const int uncolouredMark;
    ClipList::Clips btns;
    ClipList::Clips btnColorArray;
    std::vector<std::uint32_t> colors;
    std::string btnName;
    std::vector<int> ans;
    int crtColorIndex = 0;
    std::uint32_t currentColor = white;
    std::uint32_t defaultColor = white;

private:
    void OnPatch(platform::Clip& patch) const;
    void OnPalette(const platform::Clip& button);
    void Highlight(int chosen) const;

    HandlerLife life;
};

}  // namespace Pinwheel::Games
