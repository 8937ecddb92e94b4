// Linking in which each button collects any number of links: button i's
// `link` is the list of its partners in the order of linking, repeats
// included. A drawn line stays until InitState. Check asks that every button
// with a non-empty key entry is linked, and only with partners from its
// entry; an empty entry leaves the button unjudged itself. A screen:
//   links.Init("btn", {{4}, {}, {}, {4}, {0, 3}}, *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/LinkCore.h"

namespace Pinwheel::Games {

class Link_Multi : public LinkCore {
public:
    Link_Multi() : LinkCore("Link_Multi") {}

    // One button per key entry. Ends with InitState.
    void Init(const std::string& btnName, std::vector<std::vector<int>> key, platform::Clip& container);
    bool Check() const;

    // The button's partners, in the order of linking.
    static std::vector<int> LinksOf(const platform::Clip& btn);

private:
    void OnButton(int k) override;
    void ForgetLinks(platform::Clip& btn) const override { btn.Extra().Set<std::vector<int>>("link", {}); }

    std::vector<std::vector<int>> ansArray;
};

}  // namespace Pinwheel::Games
