// The course's narration voice: festival with the slt HTS voice, slowed to
// a pace a four-year-old can follow, else flite's slt voice, else espeak-ng.
// A text is spoken a sentence at a time (a voice left to itself runs
// sentences together), the sentences joined with a clear pause, and the
// whole brought to one loudness, so that every file of the course sounds
// alike whichever screen plays it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/Waveform.h"

namespace art {

class Narrator {
public:
    static constexpr double pauseSeconds = 0.3;  // between two sentences
    static constexpr double rmsDb = -21;         // the loudness of every narration
    static constexpr double peakDb = -1;         // and its ceiling
    static constexpr double festivalSpeed = 0.85;  // the HTS engine's speed: below 1 is slower
    static constexpr int rate = 22050;             // the rate the encoder is given

    // The best voice found on PATH (festival only with its slt HTS voice installed).
    static Narrator Found();
    // By program: festival's "text2wave", "flite" or "espeak-ng" (a path or a
    // name); "" for none.
    explicit Narrator(std::string program);

    bool CanSpeak() const { return kind != Kind::None; }
    // What the cache key and the notes call the voice and its settings:
    // "festival slt-hts r0.85", "flite slt", "espeak-ng en-us" or "".
    const std::string& Name() const { return name; }

    // The sentences of a text, each with its closing mark ("Hello!", "Put it here.").
    static std::vector<std::string> Sentences(const std::string& text);
    // The text spoken and levelled, at `rate`; `scratch` is a path prefix for
    // the voice's own files (removed again). Nothing, with `error` set, when
    // the voice fails.
    std::optional<Waveform> Speak(const std::string& text, const std::string& scratch, std::string& error) const;

private:
    enum class Kind { None, Festival, Flite, Espeak };
    bool SpeakSentence(const std::string& sentence, const std::string& wavPath, const std::string& textPath) const;

    Kind kind = Kind::None;
    std::string program, name;
};

}  // namespace art
