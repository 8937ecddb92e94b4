/*
 * Lets a button gather several partners in a list of its own and judges those lists against the
 * partners the key permits. The key's length sets the button count in Init. OnButton takes two
 * clicks per link, with crtBtn holding the first button between them.
 */
#include "Pinwheel/Games/Link_Multi.h"

#include <algorithm>

namespace Pinwheel::Games {
namespace {
void AddLink(platform::Clip* btn, int partner) {
    if (!btn) return;
    if (auto* links = btn->Extra().Get<std::vector<int>>("link")) {
        links->push_back(partner);
    } else {
        btn->Extra().Set<std::vector<int>>("link", {partner});
    }
}
}  // namespace

void Link_Multi::Init(const std::string& btnName, std::vector<std::vector<int>> key, platform::Clip& container) {
    ansArray = std::move(key);
    Setup(btnName, static_cast<int>(ansArray.size()), container);
}

std::vector<int> Link_Multi::LinksOf(const platform::Clip& btn) {
    const auto* links = btn.Extra().Get<std::vector<int>>("link");
    return links ? *links : std::vector<int>{};
}

void Link_Multi::OnButton(int k) {
    platform::Clip* btn = ClipList::At(btns, k);
    if (!btn) return;
    if (crtBtn < 0) {
        crtBtn = k;  // the links made so far and their lines stay
        lineHelper.StartDraw();
        return;
    }
    lineHelper.StopLine();
    if (k == crtBtn) {
        crtBtn = -1;
        lineHelper.ClearLastLine();
        return;
    }
    // Both ends record the link, so Check can judge either button from its own list.
    AddLink(ClipList::At(btns, crtBtn), k);
    AddLink(btn, crtBtn);
    crtBtn = -1;
}

bool Link_Multi::Check() const {
    for (std::size_t i = 0; i < ansArray.size(); ++i) {
        const std::vector<int>& allowed = ansArray[i];
        if (allowed.empty()) continue;
        const platform::Clip* btn = ClipList::At(btns, i);
        const std::vector<int> links = btn ? LinksOf(*btn) : std::vector<int>{};
        if (links.empty()) return false;
        // Every link made must be permitted, but not every permitted link must be made: for entry
        // {0, 3}, links {3} pass and {3, 1} fail.
        for (int partner : links)
            if (std::find(allowed.begin(), allowed.end(), partner) == allowed.end()) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
