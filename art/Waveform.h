// A mono sound as samples in -1..1 at one sample rate: read from the 16-bit
// PCM WAV files the voices write, joined sentence by sentence with pauses,
// brought to one loudness, and written back as a 16-bit mono WAV for the
// encoder. Everything the narration needs between the voice and lame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art {

class Waveform {
public:
    Waveform() = default;
    Waveform(std::vector<float> samples, int rate);

    // A WAV file's sound (PCM, 8 or 16 bits, any number of channels, mixed
    // to one), or nothing with `error` saying what is wrong and where.
    static std::optional<Waveform> FromWav(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                           std::string& error);
    static std::optional<Waveform> ReadWav(const std::string& path, std::string& error);
    // 16-bit mono PCM; samples beyond -1..1 are clamped.
    std::vector<std::uint8_t> Wav() const;

    int Rate() const { return rate; }
    const std::vector<float>& Samples() const { return samples; }
    double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }

    // The same sound at another rate (linear interpolation).
    Waveform Resampled(int newRate) const;
    // `other` after this one, brought to this one's rate first (an empty
    // waveform takes the other's rate).
    void Append(const Waveform& other);
    void AppendSilence(double seconds);
    // `other` added in from `atSeconds` on, lengthening this one as needed.
    void MixIn(const Waveform& other, double atSeconds);

    // Levels in dB relative to full scale; -inf for silence.
    double RmsDb() const;
    double PeakDb() const;
    // The whole sound brought to `rmsDb` RMS, with a smooth limiter that
    // keeps every peak at or below `peakDb`. Silence stays silent.
    void Level(double rmsDb, double peakDb);

private:
    void Scale(double gain);
    void LimitPeaks(double limit);

    std::vector<float> samples;
    int rate = 22050;
};

}  // namespace art
