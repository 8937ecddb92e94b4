/*
 * Colours patches by moving them between frames, so the frame a patch shows is also its recorded
 * answer. A palette click sets crtColor, and a patch click turns it into a frame; the checks read
 * the frames back and compare them with the key. InitGame has to run first, since it stores the
 * key, finds the clips and hooks up their clicks before Restart.
 */
#include "Pinwheel/Games/Print_Jump.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Print_Jump::InitGame(const std::string& btnName, int btnCount, int colorCount, std::vector<int> key,
                          platform::Clip& screen, const std::string& paletteName) {
    ans = std::move(key);
    container = &screen;
    colorName = paletteName;
    btns = ClipList::Find(screen, btnName, 0, btnCount, "Print_Jump");
    ClipList::OnClick(btns, life, [this](platform::Clip& clicked) { OnPatch(clicked); });
    btnColors = ClipList::Find(screen, colorName, 0, colorCount, "Print_Jump");
    ClipList::OnClick(btnColors, life, [this](platform::Clip& clicked) { OnPalette(clicked); });
    Restart();
}

// The offset of 2 keeps frame 1 for the uncoloured state: colour 0 shows frame 2 and colour 1
// frame 3.
void Print_Jump::OnPatch(platform::Clip& patch) const { ClipList::ShowFrame(&patch, crtColor + 2); }

void Print_Jump::OnPalette(const platform::Clip& button) {
    // A name without a number after the prefix chooses colour 0.
    crtColor = ClipList::IndexOf(button, colorName.size(), "Print_Jump").value_or(0);
    Highlight();
}

void Print_Jump::Highlight() const {
    for (std::size_t i = 0; i < btnColors.size(); ++i)
        ClipList::ShowFrame(btnColors[i].Get(), static_cast<int>(i) == crtColor ? 2 : 1);
}

void Print_Jump::Restart() {
    crtColor = 0;
    Highlight();
    for (const auto& patch : btns) ClipList::ShowFrame(patch.Get(), uncolouredFrame);
}

bool Print_Jump::Check(std::vector<int> key) {
    ans = std::move(key);
    return CheckAgainst(ans);
}

bool Print_Jump::CheckAgainst(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        const int frame = ClipList::FrameOf(btns[i].Get());
        if (i >= key.size()) {
            platform::Debug("Print_Jump: the key has no entry for patch " + std::to_string(i) + "; the check fails");
            return false;
        }
        if (frame != key[i]) {
            // The log gets the patch index, the frame shown and the frame wanted, in that order.
            platform::Debug(std::to_string(i));
            platform::Debug(std::to_string(frame));
            platform::Debug(std::to_string(key[i]));
            return false;
        }
    }
    return true;
}

bool Print_Jump::CheckV2() const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (i >= ans.size()) return false;
        const int frame = ClipList::FrameOf(btns[i].Get());
        if (ans[i] == anyColourFrame) {
            // For an entry of -2, frames 2 and 3 pass, while 1 and 0 do not count as coloured.
            if (frame == uncolouredFrame || frame == 0) return false;
        } else if (frame != ans[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace Pinwheel::Games
