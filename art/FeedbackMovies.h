// The four cheers (dui1..dui4: stars, balloons, a smiling sun, confetti) and
// the two gentle fails (cuo1: a kind face, cuo2: a soft wobble with the
// "not quite" clip). Each plays its own sound on frame 1: a short chime and
// then a few spoken words of praise, or of "let's try again", in the
// narration voice. Each runs three seconds to its last frame, where the
// shell removes it and its sound with it; so the sound ends before, and so
// does every animation in it (the "not quite" clip included). None covers the whole
// stage, so the screen stays usable while it plays.
#pragma once

#include "art/AssetOutput.h"

namespace art {

class FeedbackMovies {
public:
    static constexpr int frames = 72;  // three seconds at 24 frames a second
    static void Make(AssetOutput& out);
    // name: "dui1".."dui4", "cuo1", "cuo2".
    static MovieDraft Draft(const std::string& name);
    // The chime that opens the sound, and the words spoken as it ends.
    static ToneSynth SoundOf(const std::string& name);
    static std::string WordsOf(const std::string& name);
};

}  // namespace art
