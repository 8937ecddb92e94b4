#include "platform/Mp3Duration.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Sound files larger than this are not narration; they are not read whole.
constexpr std::uintmax_t kMostBytes = 64u << 20;

struct FrameHeader {
    int version = 0;  // 1: MPEG-1, 2: MPEG-2, 25: MPEG-2.5
    int layer = 0;    // 1..3
    int sampleRate = 0;
    int bytes = 0;    // whole frame, header included
    int samples = 0;
};

// The header at `at`, or none when the four bytes there are not one.
std::optional<FrameHeader> ReadHeader(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return std::nullopt;
    const int versionBits = (b[at + 1] >> 3) & 3;
    const int layerBits = (b[at + 1] >> 1) & 3;
    const int bitrateIndex = (b[at + 2] >> 4) & 15;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    static const int kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

    FrameHeader h;
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.layer = 4 - layerBits;
    const int family = h.version == 1 ? 0 : 1;
    const int bitrate = kBitrates[family][h.layer - 1][bitrateIndex] * 1000;
    h.sampleRate = kRates[h.version == 1 ? 0 : h.version == 2 ? 1 : 2][rateIndex];
    if (h.layer == 1) {
        h.samples = 384;
        h.bytes = (12 * bitrate / h.sampleRate + padding) * 4;
    } else {
        h.samples = (h.layer == 3 && h.version != 1) ? 576 : 1152;
        h.bytes = h.samples / 8 * bitrate / h.sampleRate + padding;
    }
    if (h.bytes < 4) return std::nullopt;
    return h;
}

// An ID3v2 tag in front of the audio: its whole length, else 0.
std::size_t Id3Length(const std::vector<std::uint8_t>& b) {
    if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    std::size_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (b[static_cast<std::size_t>(i)] & 0x80) return 0;  // not a syncsafe size: not a tag
        size = (size << 7) | b[static_cast<std::size_t>(i)];
    }
    const bool footer = (b[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// A frame counts when the next one follows right after it (or the file ends),
// so that stray 0xFF bytes in a tag or in noise are not taken for audio.
bool ChainedFrameAt(const std::vector<std::uint8_t>& b, std::size_t at, const FrameHeader& h) {
    const std::size_t next = at + static_cast<std::size_t>(h.bytes);
    if (next >= b.size()) return next <= b.size() + 1;  // the last frame may lack its final padding byte
    const auto following = ReadHeader(b, next);
    return following && following->version == h.version && following->layer == h.layer &&
           following->sampleRate == h.sampleRate;
}

// The encoder's information frame (a silent first frame named "Xing" or
// "Info") is not heard; players skip it.
bool IsInfoFrame(const std::vector<std::uint8_t>& b, std::size_t at, const FrameHeader& h) {
    const std::size_t end = std::min(b.size(), at + static_cast<std::size_t>(h.bytes));
    for (std::size_t i = at + 4; i + 4 <= end && i < at + 64; ++i) {
        if ((b[i] == 'X' && b[i + 1] == 'i' && b[i + 2] == 'n' && b[i + 3] == 'g') ||
            (b[i] == 'I' && b[i + 1] == 'n' && b[i + 2] == 'f' && b[i + 3] == 'o'))
            return true;
    }
    return false;
}

}  // namespace

std::optional<double> Mp3DurationMs(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = Id3Length(bytes);
    double ms = 0;
    int frames = 0;
    while (at < bytes.size()) {
        const auto header = ReadHeader(bytes, at);
        if (!header || !ChainedFrameAt(bytes, at, *header)) {
            ++at;  // resynchronise on the next frame
            continue;
        }
        if (frames > 0 || !IsInfoFrame(bytes, at, *header)) ms += 1000.0 * header->samples / header->sampleRate;
        ++frames;
        at += static_cast<std::size_t>(header->bytes);
    }
    if (frames == 0) return std::nullopt;
    return ms;
}

std::optional<double> Mp3FileDurationMs(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    file.seekg(0, std::ios::end);
    const auto size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMostBytes) return std::nullopt;
    file.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty() && !file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return Mp3DurationMs(bytes);
}

}  // namespace platform
