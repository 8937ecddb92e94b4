/*
 * Sends each debug line to one shared receiver, or to stderr while that is empty. Captures save
 * and restore the receiver, so they must end in reverse order of creation.
 */
#include "platform/Debug.h"

#include <iostream>

namespace platform {
namespace {
std::function<void(std::string_view)>& Receiver() {
    // Built on first use, so static initialisers in other files can already log.
    static std::function<void(std::string_view)> receiver;
    return receiver;
}
}  // namespace

void Debug(std::string_view line) {
    if (auto& receiver = Receiver()) {
        receiver(line);
        return;
    }
    std::cerr << line << '\n';
}

void SetDebugReceiver(std::function<void(std::string_view)> receiver) { Receiver() = std::move(receiver); }

std::function<void(std::string_view)> GetDebugReceiver() { return Receiver(); }

DebugCapture::DebugCapture() : previous(Receiver()) {
    Receiver() = [this](std::string_view line) { lines.emplace_back(line); };
}

DebugCapture::~DebugCapture() { Receiver() = std::move(previous); }

bool DebugCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
