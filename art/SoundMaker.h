// Turns the generator's sound requests into MP3 files: narration through the
// Narrator (festival's slt HTS voice, else flite, else espeak-ng), little
// sounds through ToneSynth, a chime followed by spoken words for the
// feedback, all encoded with lame. Every result is kept in a cache folder
// under a hash of what made it (text, voice, tones, encoder settings), so a
// sound is made again only when its text or tones change. Without the tools
// nothing is made, one line says so, and the course runs silent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "art/Narrator.h"
#include "art/ToneSynth.h"

namespace art {

// Narration (text alone), a tone sound (tones alone), or both: the tones,
// then the text spoken as they end.
struct SoundRequest {
    std::string path;  // relative to the output folder
    std::string text;  // narration; empty for a tone sound
    std::optional<ToneSynth> tones;
};

struct SoundReport {
    int made = 0;     // new MP3s encoded into the cache
    int reused = 0;   // placed from the cache without encoding
    int skipped = 0;  // not made for want of a tool
    std::vector<std::string> failures;  // one line each
    std::vector<std::string> notes;     // missing tools, once each
};

class SoundMaker {
public:
    // With found tools from PATH; tests may pass empty names to stand for a missing tool.
    explicit SoundMaker(std::string cacheFolder);
    SoundMaker(std::string cacheFolder, std::string voiceProgram, std::string encoderProgram);

    // "festival slt-hts r0.85", "flite slt", "espeak-ng en-us" or "" (no voice found).
    const std::string& VoiceName() const { return narrator.Name(); }
    bool CanEncode() const { return !encoder.empty(); }

    // The cache key of a request: the same request always gives the same key.
    std::string KeyOf(const SoundRequest& request) const;
    SoundReport Make(const std::vector<SoundRequest>& requests, const std::string& outFolder, int threads) const;

    // Removes cached sounds that none of the requests needs any more (after a
    // run over the whole asset set, so changed texts do not pile up); the
    // number removed.
    int Prune(const std::vector<SoundRequest>& requests) const;

    // 64-bit FNV-1a as 16 hex digits: stable across runs and machines.
    static std::string Hash(const std::string& text);

private:
    enum class Outcome { Made, Reused, Skipped, Failed };
    Outcome EnsureCached(const SoundRequest& request, const std::string& key, std::string& failure) const;
    bool Encode(const std::string& wavPath, const std::string& mp3Path) const;
    // The request's sound, ready for the encoder.
    std::optional<Waveform> Compose(const SoundRequest& request, const std::string& scratch, std::string& failure) const;

    std::string cacheFolder;
    Narrator narrator;
    std::string encoder;  // lame's path
};

}  // namespace art
