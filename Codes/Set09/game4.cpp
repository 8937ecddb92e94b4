/*
 * Sets up a colouring exercise whose written key is longer than the row of patches, so InitGame
 * passes on a trimmed copy.
 */
#include "Codes/Set09/game4.h"

#include "platform/Debug.h"

namespace Codes::Set09 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

game4::game4()
    : Base({Common::lbGame4, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame3,
            Common::lbGame5}) {}

// The key is a function-local static, built on the first call, so the returned reference stays
// valid afterwards.
const std::vector<int>& game4::WrittenKey() {
    constexpr int any = Print_Color2::anyColour, leave = Print_Color2::uncoloured;
    static const std::vector<int> key = {leave, leave, leave, leave, leave, any,   leave, leave, leave, leave,
                                         leave, leave, leave, leave, leave, leave, leave, leave, leave, any,
                                         leave, leave, leave, leave, leave, leave, leave, any,   leave, leave};
    return key;
}

std::vector<int> game4::KeyForPatches() const {
    // Works on a copy, which leaves the shared written key whole.
    std::vector<int> key = WrittenKey();
    if (key.size() > static_cast<std::size_t>(patches)) {
        platform::Debug("game4 " + MovieName() + ": the key has " + std::to_string(key.size()) + " entries for " +
                        std::to_string(patches) + " patches; the entries past the last patch are ignored");
        // Cuts from the end: of 30 entries the last, number 29, goes, and 5, 19 and 27 keep their
        // places.
        key.resize(patches);
    }
    return key;
}

void game4::InitGame() { print.Init("btn", patches, {red, yellow, blue}, KeyForPatches(), *this); }

void game4::Restart() { print.Restart(); }

void game4::Check() { ShowCheer(print.Check()); }

}  // namespace Codes::Set09
