#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/Debug.h"

namespace platform {
namespace {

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

// The device is opened by the first SdlAudio and closed with the last.
int deviceUsers = 0;
bool deviceOpen = false;
std::string deviceError;
AudioBackend::Voice nextVoice = 1;

bool OpenDevice(std::string& error) {
    if (deviceUsers++ > 0) {
        error = deviceError;
        return deviceOpen;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        deviceError = std::string("no audio: ") + SDL_GetError();
    } else {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            deviceError = std::string("the audio device does not open: ") + Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            deviceOpen = true;
            deviceError.clear();
            Mix_AllocateChannels(kFirstChannels);
            {
                std::lock_guard lock(Book().mutex);
                Book().claims.assign(kFirstChannels, {});
                Book().finished.clear();
            }
            Mix_ChannelFinished(ChannelFinished);
        }
    }
    error = deviceError;
    return deviceOpen;
}

void CloseDevice() {
    if (--deviceUsers > 0 || !deviceOpen) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
    std::lock_guard lock(Book().mutex);
    Book().claims.clear();
    Book().finished.clear();
}

}  // namespace

SdlAudio::SdlAudio(std::string folder, std::size_t cacheBytes) : folder(std::move(folder)), cacheLimit(cacheBytes) {
    open = OpenDevice(openError);
    if (!open) Debug("sound: " + openError + "; the program runs without sound");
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
    CloseDevice();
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
    if (!open) return;
    Mix_MasterVolume(muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

int SdlAudio::Channels() const { return open ? Mix_AllocateChannels(-1) : 0; }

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
    if (!open) {
        if (error) *error = openError;
        return 0;
    }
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
        ChannelBook::Claim& claim = Book().claims[static_cast<std::size_t>(channel)];
        if (claim.owner == this && claim.voice == voice) {
            claim = {};
            stillPlaying = true;
        }
        // It may have ended on its own just now; a stopped sound reports no end.
        std::erase_if(Book().finished,
                      [&](const ChannelBook::Claim& c) { return c.owner == this && c.voice == voice; });
    }
    if (stillPlaying) Mix_HaltChannel(channel);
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
    if (!ended.empty()) TrimCache();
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
