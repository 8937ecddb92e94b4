// The audio backend of the desktop program, on SDL2_mixer. Each sound is a
// chunk (the whole MP3 decoded once, kept in a cache by path) played on a
// channel of its own, so any number of sounds can overlap; more channels are
// allocated when all are busy. SDL2_mixer reports a finished channel on its
// audio thread: the report is recorded under a mutex and handed to the stage
// by TakeFinished on the next frame tick.
//
// An open device keeps SDL's audio thread mixing silence all the time, so
// the device is open only around sounds: it opens when a sound starts and
// closes once nothing has played for a quiet time (checked on each frame
// tick and, at rest, when the window calls Rest), dropping the decoded
// chunks with it.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class SdlAudio : public AudioBackend {
public:
    // Relative paths are taken inside `folder` (the application folder);
    // empty means the working directory. Decoded chunks that are not playing
    // are dropped, oldest use first, once the cache holds more than
    // cacheBytes of sound.
    explicit SdlAudio(std::string folder = "", std::size_t cacheBytes = 32u << 20);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether the audio device is open now. Start opens it; when it cannot
    // be opened, Start fails with the reason and the next Start tries again
    // after a few seconds.
    bool IsOpen() const;
    // Opens the device now, as the next Start would; false with the reason.
    bool Open(std::string* error = nullptr);
    // How long the device stays open with nothing playing (1.5 s unless told).
    void SetQuietMs(int ms) { quietMs = ms; }

    Voice Start(const std::string& path, std::string* error) override;
    void Stop(Voice voice) override;
    std::vector<Voice> TakeFinished() override;
    // Closes the device once it has been quiet for the quiet time; until
    // then, the ms left.
    std::optional<int> Rest() override;

    // The loudness of every sound, from 0 (silent) to 1 (as recorded, the
    // default); out-of-range values are clamped, a value that is not a
    // number is ignored. Muting silences every sound, playing or not, and
    // keeps the volume for when it is turned off. Sounds still play and end
    // on time while muted, so the screens behave the same.
    void SetVolume(double zeroToOne);
    void SetMuted(bool on);
    double Volume() const { return volume; }
    bool IsMuted() const { return muted; }

    // For tests and measurements.
    std::size_t CachedBytes() const { return cachedBytes; }
    int CachedChunks() const { return static_cast<int>(cache.size()); }
    int Channels() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct CachedChunk {
        std::string path;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        int voicesPlaying = 0;
    };
    using CacheList = std::list<CachedChunk>;  // most recently used first
    struct Playing {
        int channel;
        CacheList::iterator chunk;
    };

    void ApplyVolume() const;
    std::optional<int> CloseIfQuiet();
    void DropCacheIfStale();
    std::string Resolve(const std::string& path) const;
    CacheList::iterator FindOrLoad(const std::string& path, std::string* error);
    int FreeChannel();
    void Release(Voice voice);
    void TrimCache();

    std::string folder;
    std::size_t cacheLimit;
    int quietMs = 1500;
    double volume = 1;
    bool muted = false;
    CacheList cache;
    long cacheOpening = 0;  // the opening of the device the chunks were decoded for
    std::size_t cachedBytes = 0;
    std::map<Voice, Playing> voices;
};

}  // namespace platform
