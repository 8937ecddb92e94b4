// Makes the course's little sounds (the click, the cheers' chimes, the soft
// "oh-oh" of a fail) from tones, as a mono 16-bit WAV. A sound is a list of
// tones; Describe() gives a canonical text of it, so that the sound cache
// makes an MP3 again only when a tone changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/Waveform.h"

namespace art {

enum class Timbre {
    Sine,  // round and soft
    Bell,  // sine with a few decaying overtones: chimes
    Pluck  // bright start, fast decay: clicks
};

struct Tone {
    double startMs = 0;
    double lengthMs = 200;
    double hz = 440;
    double endHz = 0;  // glides to this pitch when > 0
    double volume = 0.5;
    Timbre timbre = Timbre::Bell;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the pitch
};

class ToneSynth {
public:
    static constexpr int sampleRate = 22050;

    ToneSynth& Add(Tone tone);
    // Notes in a row: each starts gapMs after the one before.
    ToneSynth& Arpeggio(const std::vector<double>& hz, double startMs, double gapMs, double lengthMs, double volume,
                        Timbre timbre = Timbre::Bell);
    const std::vector<Tone>& Tones() const { return tones; }
    double LengthMs() const;
    std::string Describe() const;
    // The whole sound as a RIFF WAV file; peaks are limited so chords never clip.
    std::vector<std::uint8_t> Wav() const;
    Waveform Sound() const;

private:
    std::vector<Tone> tones;
};

}  // namespace art
