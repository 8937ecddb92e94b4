// Linking in pairs whose buttons answer only after the colour clip has been
// clicked once (the permission survives InitState), and whose key can ask a
// button to stay unlinked: -1 leaves button i unjudged, -2 asks that it
// stays unlinked. A screen:
//   links.Init("btn", {5, 4, 3, 2, 1, 0}, *this, ClipByName("color0"));
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/ColorGate.h"
#include "Pinwheel/Games/LinkSingle.h"

namespace Pinwheel::Games {

class Link_Single4 : public LinkSingle {
public:
    static constexpr int notJudged = -1;
    static constexpr int staysUnlinked = -2;

    Link_Single4() : LinkSingle("Link_Single4", KeyRule::MinusTwoUnlinked) {}

    // One button per key entry. Ends with InitState.
    void Init(const std::string& btnName, std::vector<int> ans, platform::Clip& container, platform::Clip* color);
    bool Check() const { return CheckKey(ansArray); }

private:
    bool Answering() const override { return gate.LetsThrough(); }
    void ResetOwnState() override { gate.Restart(); }
    ColorGate gate;
};

}  // namespace Pinwheel::Games
