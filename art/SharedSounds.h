// The sounds of the shared folder: the four title sounds, the click (DJ) and
// the first part of the goals narration.
#pragma once

#include "art/AssetOutput.h"

namespace art {

class SharedSounds {
public:
    static void Make(AssetOutput& out);
    // A short, friendly two-tone click.
    static ToneSynth Click();
};

}  // namespace art
