// Linking in mirror pairs: with n buttons, button i must be linked with
// button n - 1 - i (the key is computed). Otherwise as Link_Single. A screen:
//   links.Init("btn", 10, *this);  // btn0-btn9, btn1-btn8, ...
#pragma once

#include <string>

#include "Pinwheel/Games/LinkSingle.h"

namespace Pinwheel::Games {

class Link_Single2 : public LinkSingle {
public:
    Link_Single2() : LinkSingle("Link_Single2", KeyRule::NegativeNotJudged) {}

    // Ends with InitState.
    void Init(const std::string& btnName, int btnCount, platform::Clip& container);
    bool Check() const { return CheckKey(ansArray); }
    const std::vector<int>& Key() const { return ansArray; }
};

}  // namespace Pinwheel::Games
