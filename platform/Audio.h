// Sounds: an MP3 played once by path, stopped one by one or all at once, with
// a notice when it ends by itself. The stage owns one Audio; its backend is
// SDL2_mixer in the desktop program and a recording backend in tests. End
// notices are delivered on the frame tick, never from the audio thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MovieScope.h"

namespace platform {

class AudioBackend {
public:
    using Voice = std::uint64_t;
    virtual ~AudioBackend() = default;
    // Starts the file once from its start; 0 when it cannot be played, with
    // the reason in error.
    virtual Voice Start(const std::string& path, std::string* error) = 0;
    virtual void Stop(Voice voice) = 0;
    // Voices that ended by themselves since the last call.
    virtual std::vector<Voice> TakeFinished() = 0;
    // Called by a front end that is about to sleep with nothing to do: the
    // backend may let go of what it needs only while sounds play (the
    // desktop one closes its device once it has been quiet for a while).
    // Returns in how many ms it wants to be called again, if at all.
    virtual std::optional<int> Rest() { return std::nullopt; }

    // Why the file cannot be opened as a sound, in the words every backend
    // uses: "no such file", "not a file" (a folder of that name), or empty
    // when it is a file.
    static std::string FileProblem(const std::string& path);
};

class Audio;

// One playing (or played) sound. Stays valid after it ends or is stopped.
class SoundChannel {
public:
    const std::string& Path() const { return path; }
    bool IsPlaying() const { return playing; }
    void Stop();
    // Runs on the tick after the sound ended by itself; never after Stop.
    void OnComplete(std::function<void()> handler) { onComplete = std::move(handler); }

private:
    friend class Audio;
    Audio* audio = nullptr;
    AudioBackend::Voice voice = 0;
    std::string path;
    bool playing = false;
    ScopePtr scope;
    std::function<void()> onComplete;
};

// A sound made from a path and not yet playing; each Play starts it anew.
class Sound {
public:
    Sound(Audio& audio, std::string path) : audio(&audio), path(std::move(path)) {}
    const std::string& Path() const { return path; }
    std::shared_ptr<SoundChannel> Play(ScopePtr scope = nullptr) const;

private:
    Audio* audio;
    std::string path;
};

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    // Plays once. A file that cannot be played gives a channel that is not
    // playing and a debug line. The scope ties the sound to a movie: it stops
    // when that movie unloads.
    std::shared_ptr<SoundChannel> Play(const std::string& path, ScopePtr scope = nullptr);
    void Stop(SoundChannel& channel);
    void StopAll();
    // Stops the sounds of unloaded movies.
    void StopUnloaded();
    // Delivers end notices; the stage calls it once per tick.
    void Poll();
    // See AudioBackend::Rest.
    std::optional<int> Rest() { return backend->Rest(); }
    int PlayingCount() const;
    AudioBackend& Backend() { return *backend; }
    // Told of every start and stop ("play PATH", "stop PATH"), for the player.
    void SetObserver(std::function<void(const std::string& line)> observer) { this->observer = std::move(observer); }

private:
    void Report(const std::string& line) const;
    std::unique_ptr<AudioBackend> backend;
    std::vector<std::shared_ptr<SoundChannel>> playing;
    std::function<void(const std::string&)> observer;
};

// A backend that plays nothing and remembers what it was asked: for tests and
// for the headless player. Files must exist to "play" unless told otherwise.
class RecordingAudio : public AudioBackend {
public:
    struct Entry {
        std::string action;  // "start", "stop", "fail"
        std::string path;
    };
    Voice Start(const std::string& path, std::string* error) override;
    void Stop(Voice voice) override;
    std::vector<Voice> TakeFinished() override;

    // Ends every running voice by itself, as if the files had played out.
    void FinishAll();
    // Ends the running voices of this path.
    void Finish(const std::string& path);
    void SetRequireFiles(bool on) { requireFiles = on; }
    const std::vector<Entry>& Log() const { return log; }
    void ClearLog() { log.clear(); }
    // Paths started, in order.
    std::vector<std::string> Started() const;
    std::vector<std::string> RunningPaths() const;

private:
    struct Running {
        Voice voice;
        std::string path;
    };
    std::vector<Entry> log;
    std::vector<Running> running;
    std::vector<Voice> finished;
    Voice next = 1;
    bool requireFiles = true;
};

}  // namespace platform
