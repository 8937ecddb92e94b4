/*
 * Keeps track of when sounds end by the clock, without playing anything itself. Start checks the
 * file and lists a voice with its end time; TakeFinished has to be called repeatedly, and reports
 * and removes the voices whose time has come.
 */
#include "platform/PlayerAudio.h"

#include <algorithm>
#include <filesystem>

#include "platform/Mp3Duration.h"

namespace platform {

PlayerAudio::PlayerAudio(std::string folder, std::function<double()> clock)
    : folder(std::move(folder)), clock(std::move(clock)) {}

AudioBackend::Voice PlayerAudio::Start(const std::string& path, std::string* error) {
    std::filesystem::path file(path);
    if (!folder.empty() && file.is_relative()) file = std::filesystem::path(folder) / file;
    if (std::string problem = AudioBackend::FileProblem(file.string()); !problem.empty()) {
        if (error) *error = std::move(problem);
        return 0;
    }
    const auto duration = Mp3FileDurationMs(file.string());
    if (!duration) {
        if (error) *error = "cannot be decoded: no MP3 audio in the file";
        return 0;
    }
    const Voice voice = next++;
    // The clock must count milliseconds like the duration: 1000 plus 2500 ends at 3500.
    running.push_back({voice, clock() + *duration});
    return voice;
}

// A stopped voice is gone from the list, so TakeFinished does not report it.
void PlayerAudio::Stop(Voice voice) {
    std::erase_if(running, [voice](const Running& r) { return r.voice == voice; });
}

// In the order the sounds end; sounds ending at the same time in start order.
std::vector<AudioBackend::Voice> PlayerAudio::TakeFinished() {
    // Read once, so that both passes below pick the same voices; a second, later reading could
    // erase one unreported.
    const double now = clock();
    std::vector<Running> ended;
    for (const Running& r : running)
        if (r.endsAt <= now) ended.push_back(r);
    std::erase_if(running, [now](const Running& r) { return r.endsAt <= now; });
    std::stable_sort(ended.begin(), ended.end(), [](const Running& a, const Running& b) { return a.endsAt < b.endsAt; });
    std::vector<Voice> voices;
    for (const Running& r : ended) voices.push_back(r.voice);
    return voices;
}

}  // namespace platform
