/*
 * Starts sounds through a backend and keeps a list of the channels that are still playing. Play
 * adds a channel once the backend has given it a voice; it leaves the list through Stop, or
 * through Poll after the backend has reported the voice finished. Completion handlers run only
 * from Poll, so they run on the thread that calls it. The recording backend takes the same path
 * with lists in place of sound, and its voices end when a test says so.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/Debug.h"

namespace platform {

void SoundChannel::Stop() {
    // An ended channel may outlive its Audio; only a playing one reaches it.
    if (playing && audio) audio->Stop(*this);
}

std::shared_ptr<SoundChannel> Sound::Play(ScopePtr scope) const { return audio->Play(path, std::move(scope)); }

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend(std::move(backend)) {}

// Callers may still hold these channels, so their pointer back is cleared and a later Stop on one
// does nothing. No handler runs and nothing is reported.
Audio::~Audio() {
    for (auto& channel : playing) {
        backend->Stop(channel->voice);
        channel->playing = false;
        channel->audio = nullptr;
    }
}

void Audio::Report(const std::string& line) const {
    if (observer) observer(line);
}

std::shared_ptr<SoundChannel> Audio::Play(const std::string& path, ScopePtr scope) {
    auto channel = std::make_shared<SoundChannel>();
    channel->audio = this;
    channel->path = path;
    channel->scope = std::move(scope);
    // A sound asked for by an unloaded movie never reaches the backend; the caller still gets a
    // channel, just one that is not playing.
    if (channel->scope && channel->scope->unloaded) return channel;
    std::string error;
    channel->voice = backend->Start(path, &error);
    if (channel->voice == 0) {
        Debug("sound " + path + ": " + (error.empty() ? std::string("cannot be played") : error));
        return channel;
    }
    channel->playing = true;
    playing.push_back(channel);
    Report("play " + path);
    return channel;
}

// The caller must keep the channel alive: erasing it from the list may drop the last other
// reference, and Report reads its path afterwards.
void Audio::Stop(SoundChannel& channel) {
    if (!channel.playing) return;
    channel.playing = false;
    channel.onComplete = nullptr;
    backend->Stop(channel.voice);
    channel.audio = nullptr;
    std::erase_if(playing, [&](const auto& c) { return c.get() == &channel; });
    Report("stop " + channel.path);
}

void Audio::StopAll() {
    // Stop erases from the playing list, so the loop runs over a copy, which also keeps each
    // channel alive during its Stop.
    auto all = playing;
    for (auto& channel : all) Stop(*channel);
}

void Audio::StopUnloaded() {
    auto all = playing;
    for (auto& channel : all)
        if (channel->scope && channel->scope->unloaded) Stop(*channel);
}

void Audio::Poll() {
    for (AudioBackend::Voice voice : backend->TakeFinished()) {
        auto it = std::find_if(playing.begin(), playing.end(), [&](const auto& c) { return c->voice == voice; });
        // A voice may finish and then be stopped before this poll; its channel has left the list
        // by then and gets no notice.
        if (it == playing.end()) continue;
        std::shared_ptr<SoundChannel> channel = *it;
        playing.erase(it);
        channel->playing = false;
        Report("end " + channel->path);
        channel->audio = nullptr;
        // The handler is moved out and runs last, when the channel is off the list, so it can
        // start new sounds or set another handler on this channel.
        auto handler = std::move(channel->onComplete);
        channel->onComplete = nullptr;
        if (handler && !(channel->scope && channel->scope->unloaded)) handler();
    }
}

int Audio::PlayingCount() const { return static_cast<int>(playing.size()); }

std::string AudioBackend::FileProblem(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_regular_file(status)) return "";
    return std::filesystem::exists(status) ? "not a file" : "no such file";
}

// --- RecordingAudio ---

AudioBackend::Voice RecordingAudio::Start(const std::string& path, std::string* error) {
    if (requireFiles) {
        if (std::string problem = FileProblem(path); !problem.empty()) {
            log.push_back({"fail", path});
            if (error) *error = std::move(problem);
            return 0;
        }
    }
    // Voices count from 1 because 0 tells the caller that the start failed.
    const Voice voice = next++;
    running.push_back({voice, path});
    log.push_back({"start", path});
    return voice;
}

void RecordingAudio::Stop(Voice voice) {
    auto it = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.voice == voice; });
    if (it == running.end()) return;
    log.push_back({"stop", it->path});
    running.erase(it);
}

std::vector<AudioBackend::Voice> RecordingAudio::TakeFinished() {
    std::vector<Voice> out;
    // The swap leaves the finished list empty, so a voice is handed out once.
    out.swap(finished);
    return out;
}

void RecordingAudio::FinishAll() {
    for (const Running& r : running) finished.push_back(r.voice);
    running.clear();
}

void RecordingAudio::Finish(const std::string& path) {
    // One path may be playing several times over; every such voice ends. Erase returns the next
    // element, so the iterator moves on only when nothing was removed.
    for (auto it = running.begin(); it != running.end();) {
        if (it->path == path) {
            finished.push_back(it->voice);
            it = running.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> RecordingAudio::Started() const {
    std::vector<std::string> out;
    for (const Entry& e : log)
        if (e.action == "start") out.push_back(e.path);
    return out;
}

std::vector<std::string> RecordingAudio::RunningPaths() const {
    std::vector<std::string> out;
    for (const Running& r : running) out.push_back(r.path);
    return out;
}

}  // namespace platform
