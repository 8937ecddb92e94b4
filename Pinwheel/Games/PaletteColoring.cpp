/*
 * Colours patches from a palette: a palette click picks the current colour and its index, and a
 * patch click writes both to the patch, as its tint and as `ans`. Setup fixes the colours and the
 * key, finds the clips and hooks up their clicks, then Restart resets the board. PatchAns reads
 * back the recorded index, so judging a patch never depends on its tint.
 */
#include "Pinwheel/Games/PaletteColoring.h"

#include <algorithm>

#include "Pinwheel/Common.h"
#include "platform/Debug.h"

namespace Pinwheel::Games {

void PaletteColoring::Setup(const std::string& name, int btnCount, std::vector<std::uint32_t> palette,
                            std::optional<std::vector<int>> key, platform::Clip& container,
                            std::uint32_t uncolouredTint) {
    defaultColor = uncolouredTint;
    colors = std::move(palette);
    btnName = name;
    if (key) {
        ans = std::move(*key);
    } else {
        // A negative count is raised to 0 first, because casting it to size_t would ask for an
        // enormous key.
        ans.assign(static_cast<std::size_t>(std::max(btnCount, 0)), uncolouredMark);
    }
    if (colors.empty())
        platform::Debug(templateName + ": " + ClipList::Where(container) +
                        ": the palette has no colours; the patches stay uncoloured");

    btns = ClipList::Find(container, btnName, 0, btnCount, templateName);
    ClipList::OnClick(btns, life, [this](platform::Clip& clicked) { OnPatch(clicked); });
    btnColorArray = ClipList::Find(container, paletteName, 0, static_cast<int>(colors.size()), templateName);
    ClipList::OnClick(btnColorArray, life, [this](platform::Clip& clicked) { OnPalette(clicked); });
    Restart();
}

void PaletteColoring::OnPatch(platform::Clip& patch) const {
    // Without a palette there is no index to record, so the patch keeps its uncoloured mark.
    if (colors.empty()) return;
    Common::SetColor(patch, currentColor);
    patch.Extra().Set<int>("ans", crtColorIndex);
}

void PaletteColoring::OnPalette(const platform::Clip& button) {
    const std::optional<int> index = ClipList::IndexOf(button, paletteName.size(), templateName);
    if (!index) return;
    // Tested before any state changes, so a button numbered past the palette leaves colour, index
    // and highlight alone. With three colours, 0 to 2 pass and 3 is refused.
    if (*index < 0 || *index >= static_cast<int>(colors.size())) {
        platform::Debug(templateName + ": palette button \"" + button.Name() + "\" has no colour; nothing changes");
        return;
    }
    currentColor = colors[static_cast<std::size_t>(*index)];
    crtColorIndex = *index;
    Highlight(*index);
}

void PaletteColoring::Highlight(int chosen) const {
    // The chosen button shows frame 2 and the others frame 1: choosing 2 among four buttons gives
    // 1, 1, 2, 1.
    for (std::size_t i = 0; i < btnColorArray.size(); ++i)
        ClipList::ShowFrame(btnColorArray[i].Get(), static_cast<int>(i) == chosen ? 2 : 1);
}

void PaletteColoring::Restart() {
    for (const auto& ref : btns) {
        if (platform::Clip* patch = ref.Get()) {
            Common::SetColor(*patch, defaultColor);
            patch->Extra().Set<int>("ans", uncolouredMark);
        }
    }
    Highlight(0);
    crtColorIndex = 0;
    currentColor = colors.empty() ? defaultColor : colors.front();
}

int PaletteColoring::PatchAns(std::size_t i) const {
    const platform::Clip* patch = ClipList::At(btns, i);
    return patch ? patch->Extra().GetOr<int>("ans", uncolouredMark) : uncolouredMark;
}

void PaletteColoring::ReportMismatch(int patchAns, int keyEntry) const {
    platform::Debug(std::to_string(patchAns) + " " + std::to_string(keyEntry));
}

}  // namespace Pinwheel::Games
