// Linking in pairs: a click on one button starts a red line that follows the
// pointer, a click on a second button ends it and links the two. Check asks
// that button i is linked with button key[i]; a negative entry leaves
// button i unjudged. A screen:
//   links.Init("btn", {1, 0, 3, 2}, *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/LinkSingle.h"

namespace Pinwheel::Games {

class Link_Single : public LinkSingle {
public:
    Link_Single() : LinkSingle("Link_Single", KeyRule::NegativeNotJudged) {}

    // One button per key entry, btnName + 0 onward. Ends with InitState.
    void Init(const std::string& btnName, std::vector<int> key, platform::Clip& container);
    bool Check() const { return CheckKey(ansArray); }
};

}  // namespace Pinwheel::Games
