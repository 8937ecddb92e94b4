// The four cheers (dui1..dui4: stars, balloons, a smiling sun, confetti) and
// the two gentle fails (cuo1: a kind face, cuo2: a soft wobble with the
// "not quite" clip). Each plays its own sound on frame 1 and runs two
// seconds to its last frame, where the shell removes it. None covers the
// whole stage, so the screen stays usable while it plays.
#pragma once

#include "art/AssetOutput.h"

namespace art {

class FeedbackMovies {
public:
    static constexpr int frames = 48;  // two seconds at 24 frames a second
    static void Make(AssetOutput& out);
    // name: "dui1".."dui4", "cuo1", "cuo2".
    static MovieDraft Draft(const std::string& name);
    static ToneSynth SoundOf(const std::string& name);
};

}  // namespace art
