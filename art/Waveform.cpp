/*
 * Holds a mono sound as floats and carries it from WAV bytes through joining, mixing and levelling
 * back to WAV bytes. FromWav walks the chunks and averages all channels into one. Append and MixIn
 * first bring the other sound to this one's rate through Resampled, so the samples line up in
 * time. Level measures with RmsDb, scales, and calls LimitPeaks for what sticks out. Samples may
 * pass -1..1 along the way, as clamping waits until Wav writes them.
 */
#include "art/Waveform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace art {

namespace {

// The caller must make sure that at + count lies within the bytes. The lowest byte comes first:
// 0x22, 0x56 gives 0x5622, which is 22050.
std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

bool IsTag(const std::vector<std::uint8_t>& bytes, size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Half of full scale is about -6 dB. Zero gives minus infinity, which Level uses to recognise
// silence.
double Db(double level) { return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity(); }

}  // namespace

Waveform::Waveform(std::vector<float> samples, int rate) : samples(std::move(samples)), rate(rate) {}

std::optional<Waveform> Waveform::FromWav(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                          std::string& error) {
    auto fail = [&](const std::string& what, size_t at) {
        error = name + ": " + what + " (at byte " + std::to_string(at) + ")";
        return std::nullopt;
    };
    // The twelve bytes are the RIFF tag, a size and the WAVE tag. The size is not looked at; the
    // walk below goes by the bytes really there.
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE"))
        return fail("not a RIFF WAVE file", 0);
    int channels = 0, bits = 0;
    std::uint32_t sampleRate = 0;
    size_t at = 12;
    // Chunks in any order; "fmt " must come before "data", as every writer does.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadLittleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        // Cannot wrap below zero, because the loop condition has just made sure the 8 header bytes
        // fit.
        const size_t available = bytes.size() - body;
        if (IsTag(bytes, at, "fmt ")) {
            // Both the size the chunk claims and the bytes left are tested, since the fields read
            // below reach up to 16 bytes into the body.
            if (size < 16 || available < 16) return fail("the format chunk is too short", at);
            const std::uint32_t format = ReadLittleEndian(bytes, body, 2);
            channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
            sampleRate = ReadLittleEndian(bytes, body + 4, 4);
            bits = static_cast<int>(ReadLittleEndian(bytes, body + 14, 2));
            // 0xFFFE is the extensible header, which PCM writers also use.
            if (format != 1 && format != 0xFFFE) return fail("not PCM (format " + std::to_string(format) + ")", at);
            // Passing this also means that frameBytes below is at least 1, so the division by it
            // is sound.
            if (channels < 1 || (bits != 8 && bits != 16) || sampleRate < 1000 || sampleRate > 192000)
                return fail("unsupported layout: " + std::to_string(channels) + " channels of " +
                                std::to_string(bits) + " bits at " + std::to_string(sampleRate) + " Hz",
                            at);
        } else if (IsTag(bytes, at, "data")) {
            if (channels == 0) return fail("the data chunk comes before the format chunk", at);
            // Streaming writers leave the size open; read what is there.
            const size_t length = std::min<size_t>(size, available);
            const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
            // A frame cut off at the end is dropped: 10 bytes of 16-bit stereo, at 4 bytes a
            // frame, give 2 frames.
            const size_t frames = length / frameBytes;
            std::vector<float> mono(frames);
            for (size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const size_t p = body + f * frameBytes + static_cast<size_t>(c) * (bits / 8);
                    // In WAV files 16-bit samples are signed but 8-bit ones are unsigned around
                    // 128, so a byte of 128 is silence and 0 is -1.
                    if (bits == 16)
                        sum += static_cast<std::int16_t>(ReadLittleEndian(bytes, p, 2)) / 32768.0;
                    else
                        sum += (static_cast<int>(bytes[p]) - 128) / 128.0;
                }
                // The average, not the sum, keeps the result within -1..1 however many channels
                // there are.
                mono[f] = static_cast<float>(sum / channels);
            }
            return Waveform(std::move(mono), static_cast<int>(sampleRate));
        }
        // A chunk that claims more than is left has nothing after it to step to, so the search
        // ends and the error below is given.
        if (size > available) break;
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail(channels ? "no data chunk" : "no format chunk", at);
}

std::optional<Waveform> Waveform::ReadWav(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(bytes, path, error);
}

std::vector<std::uint8_t> Waveform::Wav() const {
    std::vector<std::uint8_t> wav;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    PutText(wav, "RIFF");
    // The RIFF size leaves out its own tag and size field: of the 44 header bytes, 36 follow them.
    PutLittleEndian(wav, 36 + dataBytes, 4);
    PutText(wav, "WAVE");
    PutText(wav, "fmt ");
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);  // PCM
    PutLittleEndian(wav, 1, 2);  // mono
    PutLittleEndian(wav, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, and on the next line bytes per frame, both from one channel of 2 bytes.
    PutLittleEndian(wav, static_cast<std::uint32_t>(rate) * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    PutText(wav, "data");
    PutLittleEndian(wav, dataBytes, 4);
    for (float v : samples) {
        // Scaling by 32767 keeps +1.0 within 16 bits, where 32768 would be one too many. The clamp
        // has to come before the conversion, or a loud sample would wrap round to the opposite
        // sign.
        auto sample = static_cast<std::int16_t>(std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767));
        PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

Waveform Waveform::Resampled(int newRate) const {
    // An empty sound must leave here, as size() - 1 below would wrap to a huge number.
    if (newRate == rate || samples.empty()) return Waveform(samples, newRate);
    const double step = static_cast<double>(rate) / newRate;
    // The count is chosen so that the last position does not pass the last sample. Five samples
    // from 44100 to 22050 Hz have a step of 2 and give 3, read at 0, 2 and 4.
    const auto count = static_cast<size_t>(std::floor((samples.size() - 1) / step)) + 1;
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const auto left = static_cast<size_t>(at);
        // The last sample has no right neighbour, so it stands in for its own.
        const size_t right = std::min(left + 1, samples.size() - 1);
        const double t = at - left;
        out[i] = static_cast<float>(samples[left] * (1 - t) + samples[right] * t);
    }
    return Waveform(std::move(out), newRate);
}

void Waveform::Append(const Waveform& other) {
    if (samples.empty()) rate = other.rate;
    // Working from a separate copy also lets a waveform be appended to itself, since a vector
    // cannot insert a range of its own elements.
    const Waveform same = other.Resampled(rate);
    samples.insert(samples.end(), same.samples.begin(), same.samples.end());
}

void Waveform::AppendSilence(double seconds) {
    samples.insert(samples.end(), static_cast<size_t>(std::lround(std::max(0.0, seconds) * rate)), 0.0f);
}

// A plain sum without a limit, so overlapping loud parts can pass 1. A negative start counts as 0.
// If the start lies past the end, the gap is filled with silence: a 1 s sound with another put at
// 1.5 s gets half a second of it.
void Waveform::MixIn(const Waveform& other, double atSeconds) {
    const Waveform same = other.Resampled(rate);
    const auto first = static_cast<size_t>(std::lround(std::max(0.0, atSeconds) * rate));
    if (samples.size() < first + same.samples.size()) samples.resize(first + same.samples.size(), 0.0f);
    for (size_t i = 0; i < same.samples.size(); ++i) samples[first + i] += same.samples[i];
}

double Waveform::RmsDb() const {
    if (samples.empty()) return Db(0);
    double sum = 0;
    for (float v : samples) sum += static_cast<double>(v) * v;
    return Db(std::sqrt(sum / samples.size()));
}

double Waveform::PeakDb() const {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return Db(peak);
}

void Waveform::Scale(double gain) {
    for (float& v : samples) v = static_cast<float>(v * gain);
}

void Waveform::LimitPeaks(double limit) {
    // The gain each sample needs, spread as a minimum over 5 ms either side
    // and then averaged over half that: the gain falls smoothly before a peak
    // and rises after it, and is at or below what every peak needs.
    const size_t n = samples.size();
    // At 22050 Hz this is 110 samples. The minimum of 1 keeps a window at very low rates.
    const auto reach = static_cast<size_t>(std::max(1, rate / 200));
    std::vector<float> need(n), spread(n), gain(n);
    for (size_t i = 0; i < n; ++i) {
        const float a = std::fabs(samples[i]);
        // With a limit of 0.5, a sample of 0.8 needs a gain of 0.625.
        need[i] = a > limit ? static_cast<float>(limit / a) : 1.0f;
    }
    for (size_t i = 0; i < n; ++i) {
        // The comparison comes before the subtraction because the indexes are unsigned and would
        // wrap near the start.
        const size_t from = i >= reach ? i - reach : 0, to = std::min(n - 1, i + reach);
        spread[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                      need.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    }
    // This must not exceed reach. The averaging window around a peak then holds only values whose
    // minimum already took in that peak, so their average cannot rise above the gain it needs.
    const size_t half = reach / 2;
    double sum = 0;
    size_t from = 0, to = 0;  // the window [from, to) around i
    for (size_t i = 0; i < n; ++i) {
        // Both ends only move forward, so each value is added once and taken out at most once, and
        // the work does not grow with the window. Near the ends of the sound the window is
        // shorter, which is why the sum is divided by its real width.
        const size_t wantFrom = i >= half ? i - half : 0, wantTo = std::min(n, i + half + 1);
        while (to < wantTo) sum += spread[to++];
        while (from < wantFrom) sum -= spread[from++];
        gain[i] = static_cast<float>(sum / static_cast<double>(to - from));
    }
    for (size_t i = 0; i < n; ++i) samples[i] *= gain[i];
}

void Waveform::Level(double rmsDb, double peakDb) {
    const double limit = std::pow(10.0, peakDb / 20);
    // Limiting lowers the loudness a little; a few rounds bring both right.
    for (int round = 0; round < 4; ++round) {
        const double now = RmsDb();
        // Silence stops here. Its level of minus infinity would make the gain infinite, and zero
        // times infinity is not a number.
        if (!std::isfinite(now)) return;
        // A difference in dB turned into a factor: going from -26 to -20 dB multiplies by about 2.
        Scale(std::pow(10.0, (rmsDb - now) / 20));
        if (PeakDb() > peakDb) LimitPeaks(limit);
    }
    // Whatever the rounds left, never above the ceiling.
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // This turns the whole sound down evenly, so where both targets cannot be met the peak ceiling
    // wins over the loudness.
    if (peak > limit) Scale(limit / peak);
}

}  // namespace art
