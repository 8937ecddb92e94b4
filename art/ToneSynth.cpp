/*
 * Renders a list of tones into one waveform by summing them sample by sample. Add and Arpeggio
 * only store tones and return the object, so calls can be chained; the samples are computed when
 * Sound is called. Sound shapes each tone with Envelope and Wave, then turns the whole mix down if
 * it is too loud. Describe writes out the stored values Sound works from, so its text can stand
 * for the sound in a cache key.
 */
#include "art/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace art {

ToneSynth& ToneSynth::Add(Tone tone) {
    tones.push_back(tone);
    return *this;
}

ToneSynth& ToneSynth::Arpeggio(const std::vector<double>& hz, double startMs, double gapMs, double lengthMs,
                               double volume, Timbre timbre) {
    for (size_t i = 0; i < hz.size(); ++i) {
        Tone tone;
        tone.startMs = startMs + gapMs * static_cast<double>(i);
        tone.lengthMs = lengthMs;
        tone.hz = hz[i];
        tone.volume = volume;
        tone.timbre = timbre;
        Add(tone);
    }
    return *this;
}

double ToneSynth::LengthMs() const {
    double end = 0;
    // Tones may overlap and be added in any order, so the latest end counts, not the end of the
    // last one. No tones give 0.
    for (const Tone& tone : tones) end = std::max(end, tone.startMs + tone.lengthMs);
    return end;
}

// Covers every field of Tone. A field added there must be written here as well, or a change to it
// would leave the key, and so the cached MP3, as it was.
std::string ToneSynth::Describe() const {
    std::ostringstream text;
    text << "tones@" << sampleRate;
    for (const Tone& t : tones)
        text << ";" << t.startMs << "," << t.lengthMs << "," << t.hz << "," << t.endHz << "," << t.volume << ","
             << static_cast<int>(t.timbre) << "," << t.vibratoHz << "," << t.vibratoDepth;
    return text.str();
}

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// Loudness over the tone's life: a short attack, then a decay whose speed
// fits the timbre, and a short release so nothing ends in a click.
double Envelope(const Tone& tone, double t) {
    double length = tone.lengthMs / 1000.0;
    double attack = tone.timbre == Timbre::Pluck ? 0.002 : 0.008;
    // A short tone gives up at most a quarter of its length to the release: 10 ms for a 40 ms
    // tone, the full 30 ms from 120 ms on.
    double release = std::min(0.03, length / 4);
    double level = t < attack ? t / attack : 1.0;
    double decayRate = tone.timbre == Timbre::Pluck ? 30.0 : tone.timbre == Timbre::Bell ? 4.0 : 1.5;
    // The decay counts from the end of the attack, so the two meet at full level. A bell is down
    // to about 37 percent a quarter of a second later.
    level *= std::exp(-decayRate * std::max(0.0, t - attack));
    if (t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

double Wave(Timbre timbre, double phase, double t) {
    switch (timbre) {
    case Timbre::Sine:
        return std::sin(phase);
    case Timbre::Bell:
        // Overtones that die away faster than the fundamental.
        return std::sin(phase) + 0.35 * std::exp(-6 * t) * std::sin(2 * phase) +
               0.15 * std::exp(-9 * t) * std::sin(3.01 * phase);
    case Timbre::Pluck:
        return std::sin(phase) + 0.5 * std::exp(-40 * t) * std::sin(2 * phase);
    }
    return 0;
}

}  // namespace

Waveform ToneSynth::Sound() const {
    // The tail is 1102 samples, about 50 ms of silence after the last tone.
    size_t count = static_cast<size_t>(std::ceil(LengthMs() / 1000.0 * sampleRate)) + sampleRate / 20;  // a little tail
    std::vector<double> mix(count, 0.0);
    for (const Tone& tone : tones) {
        size_t first = static_cast<size_t>(tone.startMs / 1000.0 * sampleRate);
        size_t length = static_cast<size_t>(tone.lengthMs / 1000.0 * sampleRate);
        double phase = 0;
        for (size_t i = 0; i < length && first + i < count; ++i) {
            double t = static_cast<double>(i) / sampleRate;
            double progress = length > 1 ? static_cast<double>(i) / static_cast<double>(length - 1) : 0;
            // The glide moves by equal ratios, which the ear hears as even: from 400 to 800 Hz the
            // middle is about 566 Hz, not 600.
            double hz = tone.endHz > 0 ? tone.hz * std::pow(tone.endHz / tone.hz, progress) : tone.hz;
            if (tone.vibratoHz > 0) hz *= 1 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoHz * t);
            // The phase is summed step by step rather than taken as pitch times time, so a gliding
            // or wavering pitch bends the wave without jumps.
            phase += twoPi * hz / sampleRate;
            mix[first + i] += tone.volume * Envelope(tone, t) * Wave(tone.timbre, phase, t);
        }
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    // One gain for the whole mix keeps the balance between the tones. It only turns down: a peak
    // of 1.5 gives 0.6, while a quiet mix stays as it is.
    double gain = peak > 0.9 ? 0.9 / peak : 1.0;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(std::clamp(mix[i] * gain, -1.0, 1.0));
    return Waveform(std::move(samples), sampleRate);
}

std::vector<std::uint8_t> ToneSynth::Wav() const { return Sound().Wav(); }

}  // namespace art
