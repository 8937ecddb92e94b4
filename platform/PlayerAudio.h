// The headless player's audio backend: plays nothing, but checks each file
// as the desktop backend would (it must exist and hold MP3 audio) and lets
// each sound end by itself once the stage's virtual clock has passed the
// file's playing time, so that end notices arrive as they do on a device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class PlayerAudio : public AudioBackend {
public:
    // Relative paths are taken inside `folder`; `clock` gives the time in ms.
    PlayerAudio(std::string folder, std::function<double()> clock);

    Voice Start(const std::string& path, std::string* error) override;
    void Stop(Voice voice) override;
    std::vector<Voice> TakeFinished() override;

    int RunningCount() const { return static_cast<int>(running.size()); }

private:
    struct Running {
        Voice voice;
        double endsAt;
    };
    std::string folder;
    std::function<double()> clock;
    std::vector<Running> running;
    Voice next = 1;
};

}  // namespace platform
