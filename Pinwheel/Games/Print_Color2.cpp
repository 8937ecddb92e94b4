/*
 * Judges palette colouring with a key that can ask for a given colour, any colour or none. Both
 * Init forms go through Setup, which stores the key. Check walks the patches in order and stops at
 * the first that misses its entry.
 */
#include "Pinwheel/Games/Print_Color2.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Print_Color2::Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors,
                        std::vector<int> key, platform::Clip& container, std::uint32_t defaultColor) {
    Setup(btnName, btnCount, std::move(colors), std::move(key), container, defaultColor);
}

void Print_Color2::Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::nullopt_t,
                        platform::Clip& container, std::uint32_t defaultColor) {
    Setup(btnName, btnCount, std::move(colors), std::nullopt, container, defaultColor);
}

bool Print_Color2::Check(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (i >= key.size()) {
            platform::Debug(templateName + ": the key has no entry for patch " + std::to_string(i) +
                            "; the check fails");
            return false;
        }
        const int patchAns = PatchAns(i);
        // An entry of -2 needs no case of its own: it equals the mark of an uncoloured patch, so
        // the plain comparison below covers it.
        if (key[i] == anyColour) {
            if (patchAns == uncoloured) return false;
        } else if (patchAns != key[i]) {
            ReportMismatch(patchAns, key[i]);
            return false;
        }
    }
    platform::Debug("cheer");
    return true;
}

}  // namespace Pinwheel::Games
