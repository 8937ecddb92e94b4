#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/Debug.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Which voice plays on which channel, shared with SDL2_mixer's audio thread.
// The finished-channel callback has no user data, so the table is global; it
// belongs to the one open device that every SdlAudio shares.
struct ChannelBook {
    struct Claim {
        const SdlAudio* owner = nullptr;
        AudioBackend::Voice voice = 0;
    };
    std::mutex mutex;
    std::vector<Claim> claims;    // by channel
    std::vector<Claim> finished;  // ended by themselves, not yet taken
};

ChannelBook& Book() {
    static ChannelBook book;
    return book;
}

// Runs on the audio thread (or inside Mix_HaltChannel). A channel whose claim
// was withdrawn first (Stop) reports nothing, so only sounds that ended by
// themselves reach the stage.
void ChannelFinished(int channel) {
    ChannelBook& book = Book();
    std::lock_guard lock(book.mutex);
    if (channel < 0 || channel >= static_cast<int>(book.claims.size())) return;
    ChannelBook::Claim& claim = book.claims[static_cast<std::size_t>(channel)];
    if (claim.voice == 0) return;
    book.finished.push_back(claim);
    claim = {};
}

// The one device every SdlAudio shares (SDL2_mixer has one). It opens for
// the first sound and closes when quiet, or with the last SdlAudio.
struct SharedDevice {
    int users = 0;
    bool open = false;
    long openings = 0;  // counts the openings, so chunks know which one they fit
    std::string error;  // why the last opening failed
    Clock::time_point failedAt{};
    Clock::time_point lastSound{};  // a sound last started, stopped or ended
};

SharedDevice device;
AudioBackend::Voice nextVoice = 1;

// After a failed opening, sounds fail at once for a while instead of trying
// the device again each time.
constexpr auto kRetryAfter = std::chrono::seconds(3);

bool OpenDevice(std::string& error) {
    if (device.open) return true;
    if (!device.error.empty() && Clock::now() - device.failedAt < kRetryAfter) {
        error = device.error;
        return false;
    }
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no audio: ") + SDL_GetError();
    } else {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            problem = std::string("the audio device does not open: ") + Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!problem.empty()) {
        if (device.error.empty()) Debug("sound: " + problem + "; sounds stay silent until it opens");
        device.error = error = problem;
        device.failedAt = Clock::now();
        return false;
    }
    device.open = true;
    device.error.clear();
    ++device.openings;
    device.lastSound = Clock::now();
    Mix_AllocateChannels(kFirstChannels);
    {
        std::lock_guard lock(Book().mutex);
        Book().claims.assign(kFirstChannels, {});
    }
    Mix_ChannelFinished(ChannelFinished);
    return true;
}

// Ends left in the book stay there for TakeFinished: a sound that ended just
// before the device closed still reports its end.
void CloseDevice() {
    if (!device.open) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
    std::lock_guard lock(Book().mutex);
    Book().claims.clear();
}

// Whether any voice of any SdlAudio is playing or has an end not yet taken.
bool AnySoundPending() {
    std::lock_guard lock(Book().mutex);
    if (!Book().finished.empty()) return true;
    return std::any_of(Book().claims.begin(), Book().claims.end(),
                       [](const ChannelBook::Claim& c) { return c.voice != 0; });
}

void NoteSound() { device.lastSound = Clock::now(); }

}  // namespace

SdlAudio::SdlAudio(std::string folder, std::size_t cacheBytes) : folder(std::move(folder)), cacheLimit(cacheBytes) {
    ++device.users;
}

SdlAudio::~SdlAudio() {
    std::vector<Voice> all;
    for (const auto& [voice, playing] : voices) all.push_back(voice);
    for (Voice voice : all) Stop(voice);
    {
        std::lock_guard lock(Book().mutex);
        std::erase_if(Book().finished, [this](const ChannelBook::Claim& c) { return c.owner == this; });
    }
    cache.clear();  // frees the chunks while the device is still open
    cachedBytes = 0;
    if (--device.users == 0) {
        CloseDevice();
        device.error.clear();
        std::lock_guard lock(Book().mutex);
        Book().finished.clear();
    }
}

bool SdlAudio::IsOpen() const { return device.open; }

bool SdlAudio::Open(std::string* error) {
    std::string problem;
    const bool opened = OpenDevice(problem);
    if (opened) {
        DropCacheIfStale();
        ApplyVolume();
    }
    if (error) *error = problem;
    return opened;
}

// Chunks are decoded for the device they were loaded on; after it closed
// (with nothing playing) they go, and the next opening decodes afresh.
void SdlAudio::DropCacheIfStale() {
    if (cacheOpening == device.openings) return;
    cache.clear();
    cachedBytes = 0;
    cacheOpening = device.openings;
}

std::optional<int> SdlAudio::Rest() { return CloseIfQuiet(); }

std::optional<int> SdlAudio::CloseIfQuiet() {
    if (!device.open) return std::nullopt;
    if (AnySoundPending()) {
        NoteSound();
        return quietMs;
    }
    const auto quietFor = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - device.lastSound);
    if (quietFor.count() < quietMs) return static_cast<int>(quietMs - quietFor.count());
    CloseDevice();
    cache.clear();
    cachedBytes = 0;
    return std::nullopt;
}

void SdlAudio::SetVolume(double zeroToOne) {
    if (std::isnan(zeroToOne)) {
        Debug("sound: the volume is not a number; it stays at " + std::to_string(volume));
        return;
    }
    volume = std::clamp(zeroToOne, 0.0, 1.0);
    ApplyVolume();
}

void SdlAudio::SetMuted(bool on) {
    muted = on;
    ApplyVolume();
}

// The mixer's master volume scales every channel, including channels
// allocated later.
void SdlAudio::ApplyVolume() const {
    Mix_MasterVolume(muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

int SdlAudio::Channels() const { return device.open ? Mix_AllocateChannels(-1) : 0; }

std::string SdlAudio::Resolve(const std::string& path) const {
    if (folder.empty() || std::filesystem::path(path).is_absolute()) return path;
    return (std::filesystem::path(folder) / path).string();
}

SdlAudio::CacheList::iterator SdlAudio::FindOrLoad(const std::string& path, std::string* error) {
    auto it = std::find_if(cache.begin(), cache.end(), [&](const CachedChunk& c) { return c.path == path; });
    if (it != cache.end()) {
        cache.splice(cache.begin(), cache, it);
        return cache.begin();
    }
    if (std::string problem = AudioBackend::FileProblem(path); !problem.empty()) {
        if (error) *error = std::move(problem);
        return cache.end();
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        if (error) *error = std::string("cannot be decoded: ") + Mix_GetError();
        return cache.end();
    }
    cache.push_front({path, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk), 0});
    cachedBytes += chunk->alen;
    return cache.begin();
}

// A channel that is silent and claimed by no voice; grows the channel count
// when every channel is busy. -1 when no more may be had.
int SdlAudio::FreeChannel() {
    const int count = Mix_AllocateChannels(-1);
    std::vector<bool> claimed;
    {
        std::lock_guard lock(Book().mutex);
        for (const ChannelBook::Claim& claim : Book().claims) claimed.push_back(claim.voice != 0);
    }
    // Mix_Playing takes the audio lock, under which the audio thread calls
    // ChannelFinished; asking it while holding the book's mutex could deadlock.
    for (int channel = 0; channel < count && channel < static_cast<int>(claimed.size()); ++channel)
        if (!claimed[static_cast<std::size_t>(channel)] && !Mix_Playing(channel)) return channel;
    if (count >= kMostChannels) return -1;
    const int grown = std::min(kMostChannels, count * 2);
    Mix_AllocateChannels(grown);
    std::lock_guard lock(Book().mutex);
    Book().claims.resize(static_cast<std::size_t>(grown));
    return count;
}

AudioBackend::Voice SdlAudio::Start(const std::string& path, std::string* error) {
    if (!Open(error)) return 0;
    NoteSound();
    auto chunk = FindOrLoad(Resolve(path), error);
    if (chunk == cache.end()) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (error) *error = "too many sounds at once (" + std::to_string(kMostChannels) + ")";
        return 0;
    }
    const Voice voice = nextVoice++;
    // Claimed before it plays, so that even a sound shorter than one mixing
    // pass reports its end to this voice.
    {
        std::lock_guard lock(Book().mutex);
        Book().claims[static_cast<std::size_t>(channel)] = {this, voice};
    }
    if (Mix_PlayChannel(channel, chunk->chunk.get(), 0) < 0) {
        {
            std::lock_guard lock(Book().mutex);
            Book().claims[static_cast<std::size_t>(channel)] = {};
        }
        if (error) *error = std::string("cannot be played: ") + Mix_GetError();
        return 0;
    }
    ++chunk->voicesPlaying;
    voices[voice] = {channel, chunk};
    TrimCache();
    return voice;
}

void SdlAudio::Stop(Voice voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    const int channel = it->second.channel;
    bool stillPlaying = false;
    {
        std::lock_guard lock(Book().mutex);
        auto& claims = Book().claims;
        if (channel < static_cast<int>(claims.size())) {
            ChannelBook::Claim& claim = claims[static_cast<std::size_t>(channel)];
            if (claim.owner == this && claim.voice == voice) {
                claim = {};
                stillPlaying = true;
            }
        }
        // It may have ended on its own just now; a stopped sound reports no end.
        std::erase_if(Book().finished,
                      [&](const ChannelBook::Claim& c) { return c.owner == this && c.voice == voice; });
    }
    if (stillPlaying && device.open) Mix_HaltChannel(channel);
    NoteSound();
    Release(voice);
}

std::vector<AudioBackend::Voice> SdlAudio::TakeFinished() {
    std::vector<Voice> ended;
    {
        std::lock_guard lock(Book().mutex);
        auto& finished = Book().finished;
        for (const ChannelBook::Claim& c : finished)
            if (c.owner == this) ended.push_back(c.voice);
        std::erase_if(finished, [this](const ChannelBook::Claim& c) { return c.owner == this; });
    }
    for (Voice voice : ended) Release(voice);
    if (!ended.empty()) {
        NoteSound();
        TrimCache();
    }
    // Frames may run for a long time with nothing to hear (an animation).
    CloseIfQuiet();
    return ended;
}

void SdlAudio::Release(Voice voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    --it->second.chunk->voicesPlaying;
    voices.erase(it);
}

// Chunks that are playing stay; the rest go, least recently used first.
void SdlAudio::TrimCache() {
    for (auto it = cache.end(); cachedBytes > cacheLimit && it != cache.begin();) {
        --it;
        if (it->voicesPlaying > 0) continue;
        cachedBytes -= it->chunk->alen;
        it = cache.erase(it);
    }
}

}  // namespace platform
