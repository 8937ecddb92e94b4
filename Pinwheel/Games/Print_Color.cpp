/*
 * Judges coloured patches against a key of palette indexes, stopping at the first patch that
 * fails. Both Init forms hand over to Setup, one with a key and one without. Check then reads the
 * marks that clicks left on the patches.
 */
#include "Pinwheel/Games/Print_Color.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Print_Color::Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors,
                       std::vector<int> key, platform::Clip& container, std::uint32_t defaultColor) {
    Setup(btnName, btnCount, std::move(colors), std::move(key), container, defaultColor);
}

void Print_Color::Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors, std::nullopt_t,
                       platform::Clip& container, std::uint32_t defaultColor) {
    Setup(btnName, btnCount, std::move(colors), std::nullopt, container, defaultColor);
}

bool Print_Color::Check() const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (i >= ans.size()) {
            platform::Debug(templateName + ": the key has no entry for patch " + std::to_string(i) +
                            "; the check fails");
            return false;
        }
        const int patchAns = PatchAns(i);
        // A negative entry skips the comparison: key {1, -1} passes with patches that recorded 1
        // and 0.
        if (ans[i] >= 0 && patchAns != ans[i]) {
            ReportMismatch(patchAns, ans[i]);
            return false;
        }
    }
    platform::Debug("cheer");
    return true;
}

}  // namespace Pinwheel::Games
