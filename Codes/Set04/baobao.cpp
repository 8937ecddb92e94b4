/*
 * Runs two independent activities: buttons that play animations, and link points judged by links.
 * Only the links decide Check, while Restart resets both.
 */
#include "Codes/Set04/baobao.h"

namespace Codes::Set04 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

baobao::baobao()
    : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() {
    mcs = ClipList::Find(*this, "mc", 0, animations, "baobao");
    platform::Ref<baobao> self(this);
    for (const auto& ref : ClipList::Find(*this, "btn", 0, animations, "baobao")) {
        if (!ref) continue;
        ref->AddListener(platform::EventType::Click, [self, ref](platform::Event&) {
            if (self && ref) self->PlayAnimationOf(*ref);
        });
    }
    // Entry i names the partner of point i, so pairs must be mutual: entry 4 is 5 and entry 5 is
    // 4.
    links.Init("Btn", {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, *this);
}

// The animation is the clip named "mc" followed by what comes after "btn"
// in the button's name.
void baobao::PlayAnimationOf(const platform::Clip& button) const {
    // "btn3" leads to "mc3". The length test matters because substr(3) throws on a name shorter
    // than three characters.
    const std::string& name = button.Name();
    if (name.size() < 3) return;
    if (platform::Clip* mc = ClipList::FindOne(*this, "mc" + name.substr(3), "baobao")) mc->PlayFrom(2);
}

void baobao::Restart() {
    // The clips found in InitGame are kept for this rewind to frame 1.
    for (const auto& mc : mcs) ClipList::ShowFrame(mc.Get(), 1);
    links.InitState();
}

void baobao::Check() { ShowCheer(links.Check()); }

}  // namespace Codes::Set04
