/*
 * Hands five fixed spoken lines and the click to the given AssetOutput, each under a path from
 * AssetPaths; Make takes the click from Click, which builds its two plucked tones anew on each
 * call.
 */
#include "art/SharedSounds.h"

#include "art/AssetPaths.h"

namespace art {

ToneSynth SharedSounds::Click() {
    ToneSynth click;
    click.Add({0, 60, 1320, 0, 0.45, Timbre::Pluck}).Add({55, 90, 1760, 0, 0.4, Timbre::Pluck});
    return click;
}

void SharedSounds::Make(AssetOutput& out) {
    out.Speak(AssetPaths::Title("Baobao"), "A game just for you, little one!");
    out.Speak(AssetPaths::Title("Game"), "Let's play a game!");
    out.Speak(AssetPaths::Title("Qingjing"), "Story time! Let's watch and listen.");
    out.Speak(AssetPaths::Title("TanMi"), "Let's look, and find out!");
    out.Speak(AssetPaths::SharedMubiao(), "Here is what we will learn today.");
    out.Chime(AssetPaths::Click(), Click());
}

}  // namespace art
